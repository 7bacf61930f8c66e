/*
 * Sets the picker's path and moves the insertion point to its end, so that the file name scrolls
 * into view.
 */
#include "LogFileField.h"

#include <wx/filepicker.h>
#include <wx/textctrl.h>

namespace {

// The field scrolls to where its insertion point is.
void ShowEnd(wxFilePickerCtrl& field) {
    // A picker created without a text field gives null here.
    if (wxTextCtrl* text = field.GetTextCtrl()) {
        text->SetInsertionPointEnd();
    }
}

}  // namespace

void PutLogFileInto(wxFilePickerCtrl& field, const wxString& path) {
    field.SetPath(path);
    ShowEnd(field);
}

void ShowEndOfLogFilePath(wxFilePickerCtrl& field) {
    const wxTextCtrl* text = field.GetTextCtrl();
    if (text != nullptr && !text->HasFocus()) {
        ShowEnd(field);
    }
}
