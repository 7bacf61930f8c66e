#pragma once

#include <wx/dirdlg.h>

// The folder dialog of the log-folder choice. It reports the folder last set
// with SetPath when the native dialog reports none: GTK's dialog only learns
// its path from the user's own answer, while the Windows dialog reports what
// was set. This keeps the choice the same on both, also when the dialog is
// answered by the toolkit's testing hook.
class LogFolderDialog : public wxDirDialog {
  public:
    explicit LogFolderDialog(const wxString& startFolder);

    void SetPath(const wxString& path) override;
    wxString GetPath() const override;

  private:
    wxString m_lastSetPath;
};
