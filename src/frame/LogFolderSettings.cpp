// Loading, choosing and saving the log folder.
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include "FailureLog.h"
#include "LogFolderDialog.h"
#include "QuillaneFrame.h"
#include "folders/PlatformPaths.h"

namespace {

const char* const kSelectLocation =
    wxTRANSLATE("Please select the location of the saved Map files.");
const char* const kFolderNotFound = wxTRANSLATE(
    "Could not find directory specified. Please select the location of the saved Map files.");

}  // namespace

void QuillaneFrame::LoadLogFolder() {
    m_settingsFilePath = Settings::FilePath(m_settingsFileName);

    if (!wxFileName::Exists(m_settingsFilePath, wxFILE_EXISTS_ANY)) {
        if (AskForLogFolder(kSelectLocation, wxTRANSLATE("Configuration"))) {
            SaveLogFolder();
        }
        return;
    }

    m_settings = Settings::Load(m_settingsFilePath);
    if (const auto& folder = m_settings.LogFolder()) {
        m_logFolder = *folder;
        return;
    }
    if (!wxDirExists(m_logFolder)) {
        if (AskForLogFolder(kFolderNotFound, wxTRANSLATE("Select Log Folder"))) {
            SaveLogFolder();
        }
    }
}

void QuillaneFrame::OnSelectMapFolder(wxCommandEvent& WXUNUSED(event)) {
    if (AskForLogFolder(kSelectLocation, wxTRANSLATE("Configuration"))) {
        SaveLogFolder();
        m_statusBar->SetStatusText(wxString::Format(_("Current Folder: %s"), m_logFolder), 0);
        m_logFilePicker->SetInitialDirectory(m_logFolder);
    }
}

// Shows the message box and then the folder dialog. Only a folder that the
// user confirmed and that exists is taken; it is kept ending with one
// separator, as the rest of the program appends file names directly.
bool QuillaneFrame::AskForLogFolder(const char* message, const char* caption) {
    wxMessageBox(wxGetTranslation(message), wxGetTranslation(caption), wxOK | wxCENTRE);

    const wxString startFolder = wxDirExists(m_logFolder) ? m_logFolder : "Select Map folder";
    LogFolderDialog dialog(startFolder);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    const wxString chosen = dialog.GetPath();
    if (chosen.empty() || !wxDirExists(chosen)) {
        return false;
    }
    // A drive root (D:\ on Windows, / elsewhere) already ends with the separator.
    m_logFolder = PlatformPaths::WithTrailingSeparator(chosen);
    return true;
}

void QuillaneFrame::SaveLogFolder() {
    SaveSettings(wxString::Format(_("Could not save the log folder in \"%s\". The folder \"%s\" is "
                                    "used until Tovrisk is closed."),
                                  m_settingsFilePath, m_logFolder));
}

// Replaces the settings file with the current folder and every other
// setting, as a whole: a failed write leaves the previous settings as they
// were, and `whenFailed` is logged.
void QuillaneFrame::SaveSettings(const wxString& whenFailed) {
    m_settings.SetLogFolder(m_logFolder);
    const FileWriteResult saved = m_settings.Save(m_settingsFilePath);
    if (!saved.written) {
        failure_log::LogWriteFailure(saved.failure);
        wxLogError("%s", whenFailed);
    }
}
