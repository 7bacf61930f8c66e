/*
 * Shows a modal box with an OK button; callers pass the caption untranslated, since Report looks
 * up its translation.
 */
#include "CopyReports.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

#include "PressTexts.h"

namespace copy_reports {

void Report(const wxString& text, const char* caption) {
    wxMessageBox(text, wxGetTranslation(caption), wxOK | wxCENTRE);
}

void ReportClipboardUnavailable() {
    Report(press_texts::ClipboardUnavailable(), press_texts::kFailedCaption);
}

}  // namespace copy_reports
