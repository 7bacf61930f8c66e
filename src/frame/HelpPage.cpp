/*
 * Picks the address of the help page: a configured one wins, otherwise a local page's path is
 * turned into a file URL.
 */
#include "HelpPage.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "folders/PlatformPaths.h"

#ifndef TOVRISK_HELP_URL
#define TOVRISK_HELP_URL ""
#endif

wxString HelpPageUrl() {
    const wxString configured = wxString::FromUTF8(TOVRISK_HELP_URL);
    if (!configured.empty()) {
        return configured;
    }
    // A portable copy has the page beside it; an installed one in its data folder.
    const wxFileName beside(PlatformPaths::ExecutableFolder() + PlatformPaths::Separator() + "help",
                            "quick-help.html");
    const wxFileName installed(
        wxStandardPaths::Get().GetDataDir() + PlatformPaths::Separator() + "help",
        "quick-help.html");
    // The installed page is taken only if it exists and the one beside the executable does not;
    // with neither, the address still points beside the executable.
    return wxFileName::FileNameToURL(beside.FileExists() || !installed.FileExists() ? beside
                                                                                    : installed);
}
