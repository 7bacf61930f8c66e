#include "HelpPage.h"

#include <wx/filename.h>

#include "PlatformPaths.h"

#ifndef TOVRISK_HELP_URL
#define TOVRISK_HELP_URL ""
#endif

wxString HelpPageUrl() {
    const wxString configured = wxString::FromUTF8(TOVRISK_HELP_URL);
    if (!configured.empty()) {
        return configured;
    }
    const wxFileName page(PlatformPaths::ExecutableFolder() + PlatformPaths::Separator() + "help",
                          "quick-help.html");
    return wxFileName::FileNameToURL(page);
}
