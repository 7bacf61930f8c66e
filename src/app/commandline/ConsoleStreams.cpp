/*
 * Writes by size, so that NUL bytes pass too, and flushes each time, so that nothing waits in a
 * buffer.
 */
#include "ConsoleStreams.h"

#include <cstdio>

namespace console_streams {

void WriteOut(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void WriteErrorLine(const wxString& text) {
    const std::string line = text.utf8_string() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace console_streams
