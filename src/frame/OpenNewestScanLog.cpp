// File > Open Newest Scan Log: the scan log Dovrel saved last, in one step.
#include <wx/filepicker.h>
#include <wx/msgdlg.h>

#include "LogFileField.h"
#include "QuillaneFrame.h"
#include "scanlog/NewestScanLog.h"

// Puts the newest scan log into the file field, as picking it in the dialog
// does; when there is none, says so and leaves the field as it was.
void QuillaneFrame::OnOpenNewestScanLog(wxCommandEvent& WXUNUSED(event)) {
    wxBusyCursor busy;
    const wxString newest = NewestScanLog(m_logFolder);
    if (newest.empty()) {
        wxMessageBox(_("No scan log with a VIN was found in the log folder."),
                     wxGetTranslation("Open Newest Scan Log"), wxOK | wxCENTRE);
        return;
    }
    PutLogFileInto(*m_logFilePicker, newest);
}
