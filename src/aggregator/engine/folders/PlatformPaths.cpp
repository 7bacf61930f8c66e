#include "folders/PlatformPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace PlatformPaths {

wxUniChar Separator() {
    return wxFILE_SEP_PATH;
}

bool EndsWithSeparator(const wxString& folder) {
    return !folder.empty() && folder.Last() == Separator();
}

wxString WithTrailingSeparator(const wxString& folder) {
    return folder.empty() || EndsWithSeparator(folder) ? folder : folder + Separator();
}

wxString DefaultLogFolder() {
#ifdef __WINDOWS__
    return "C:\\Kelvarine\\Dovrel\\Logs\\";
#else
    return WithTrailingSeparator(wxGetHomeDir()) + ".wine/drive_c/Kelvarine/Dovrel/Logs/";
#endif
}

wxString ExecutableFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME);
}

bool IsInstalledCopy() {
    return wxFileName::FileExists(ExecutableFolder() + Separator() + "tovrisk.installed");
}

wxString UserConfigFolder() {
    wxStandardPaths& paths = wxStandardPaths::Get();
#ifndef __WINDOWS__
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
#endif
    return paths.GetUserConfigDir();
}

// The name after the last separator; the part before the first separator
// is never the name.
wxString FileNameOf(const wxString& path) {
    const size_t last = path.find_last_of(Separator());
    if (last == wxString::npos) {
        return wxString();  // the whole path is the part before the first separator
    }
    if (last + 1 < path.length()) {
        return path.substr(last + 1);
    }
    // Separators at the end: the name is the last piece between two of them.
    wxStringTokenizer pieces(path, wxString(Separator()));
    pieces.GetNextToken();
    wxString name;
    while (pieces.HasMoreTokens()) {
        name = pieces.GetNextToken();
    }
    return name;
}

}  // namespace PlatformPaths
