// The process entry: the window, or the command line without it. The
// Windows entry of a program of the window subsystem; its arguments come
// from the process's own command line.
#include <wx/app.h>

#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "CommandLine.h"
#include "CommandLineRun.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<wxString> all;
    for (int n = 0; n < count; ++n) {
        all.emplace_back(words[n]);
    }
    LocalFree(words);
    const std::vector<wxString> arguments(all.begin() + (all.empty() ? 0 : 1), all.end());
    if (WantsTheWindow(arguments)) {
        return wxEntry(instance, previous, nullptr, show);
    }
    std::vector<wxChar*> pointers;
    for (wxString& argument : all) {
        pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(argument.c_str())));
    }
    return RunCommandLine(static_cast<int>(pointers.size()), pointers.data(), arguments);
}
