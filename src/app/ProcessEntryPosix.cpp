// The process entry: the window, or the command line without it.
#include <wx/app.h>

#include <cstdio>
#include <vector>

#include "CommandLine.h"
#include "CommandLineRun.h"
#include "PostCommand.h"

int main(int argc, char** argv) {
    std::vector<wxString> arguments;
    for (int n = 1; n < argc; ++n) {
        arguments.push_back(wxString(argv[n], *wxConvFileName));
    }
    if (WantsTheWindow(arguments)) {
        // The toolkit starts, and the window runs, unless no display can be
        // opened: then one line in English (the toolkit's own is not shown).
        const int status = wxEntry(argc, argv);
        if (status == -1) {
            std::fputs(
                "tovrisk: no display could be opened (DISPLAY not set, or its display "
                "cannot be reached), so there is no window; for a post without a window, "
                "run: tovrisk --post LOG\n",
                stderr);
            return kNoDisplay;
        }
        return status;
    }
    std::vector<wxString> all{wxString(argv[0], *wxConvFileName)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<wxChar*> pointers;
    for (wxString& argument : all) {
        pointers.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(argument.c_str())));
    }
    return RunCommandLine(static_cast<int>(pointers.size()), pointers.data(), arguments);
}
