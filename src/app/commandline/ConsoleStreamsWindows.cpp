#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "ConsoleStreams.h"

namespace console_streams {

namespace {

bool IsOpenHandle(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// A redirected stream is kept as it is; one that goes nowhere is given the
// console of the program that started this one, where there is one.
void Open() {
    const bool outOpen = IsOpenHandle(STD_OUTPUT_HANDLE);
    const bool errorOpen = IsOpenHandle(STD_ERROR_HANDLE);
    if ((!outOpen || !errorOpen) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outOpen) {
            (void)std::freopen("CONOUT$", "w", stdout);
        }
        if (!errorOpen) {
            (void)std::freopen("CONOUT$", "w", stderr);
        }
    }
    // UTF-8 both to a console and to a file, and line feeds not made CR LF.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace console_streams
