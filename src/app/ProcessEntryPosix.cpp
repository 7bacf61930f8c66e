// The process entry: the window, or the command line without it.
#include <wx/app.h>

#include <vector>

#include "CommandLine.h"
#include "CommandLineRun.h"

// Converts the arguments from the file-name encoding and lets them, without the program's name,
// choose between wxEntry and RunCommandLine. The pointers passed to the latter point into the
// strings of `all`, which must stay unchanged meanwhile.
int main(int argc, char** argv) {
    std::vector<wxString> arguments;
    for (int n = 1; n < argc; ++n) {
        arguments.push_back(wxString(argv[n], *wxConvFileName));
    }
    if (WantsTheWindow(arguments)) {
        return wxEntry(argc, argv);
    }
    std::vector<wxString> all{wxString(argv[0], *wxConvFileName)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<wxChar*> pointers;
    for (wxString& argument : all) {
        pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(argument.c_str())));
    }
    return RunCommandLine(static_cast<int>(pointers.size()), pointers.data(), arguments);
}
