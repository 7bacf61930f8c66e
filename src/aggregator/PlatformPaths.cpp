#include "PlatformPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace PlatformPaths {

wxUniChar Separator() {
    return wxFILE_SEP_PATH;
}

bool EndsWithSeparator(const wxString& folder) {
    return !folder.empty() && folder.Last() == Separator();
}

wxString DefaultLogFolder() {
#ifdef __WINDOWS__
    return "C:\\Kelvarine\\Dovrel\\Logs\\";
#else
    wxString home = wxGetHomeDir();
    if (!EndsWithSeparator(home)) {
        home += Separator();
    }
    return home + ".wine/drive_c/Kelvarine/Dovrel/Logs/";
#endif
}

wxString ExecutableFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME);
}

}  // namespace PlatformPaths
