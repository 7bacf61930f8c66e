/*
 * Falls back on the remembered folder whenever the native dialog reports an empty path.
 */
#include "LogFolderDialog.h"

// The base constructor cannot reach the SetPath override, so the start folder is remembered here.
LogFolderDialog::LogFolderDialog(const wxString& startFolder)
    : wxDirDialog(nullptr, _("Select Map Folder"), startFolder,
                  wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST),
      m_lastSetPath(startFolder) {}

void LogFolderDialog::SetPath(const wxString& path) {
    m_lastSetPath = path;
    wxDirDialog::SetPath(path);
}

wxString LogFolderDialog::GetPath() const {
    const wxString reported = wxDirDialog::GetPath();
    return reported.empty() ? m_lastSetPath : reported;
}
