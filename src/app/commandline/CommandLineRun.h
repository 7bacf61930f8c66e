#pragma once

#include <wx/string.h>

#include <vector>

// Runs the command line without a window, without the window system: --post,
// --help, --version, or a mistake in the options. `arguments` are those
// after the program's name; returns the exit status.
int RunCommandLine(int argc, wxChar** argv, const std::vector<wxString>& arguments);
