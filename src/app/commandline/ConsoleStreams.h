#pragma once

#include <wx/string.h>

#include <string>

// Standard output and standard error of the command line: the console the
// program was started from, or where they were redirected (a file, a pipe).
// Both carry UTF-8 with line feeds as they are.
namespace console_streams {

// Makes both streams ready; a program of the window subsystem on Windows
// has no console of its own and writes to the one it was started from.
void Open();

void WriteOut(const std::string& bytes);
// The text and a line feed, on standard error.
void WriteErrorLine(const wxString& text);

}  // namespace console_streams
