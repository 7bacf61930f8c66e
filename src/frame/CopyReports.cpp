#include "CopyReports.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

namespace copy_reports {

const char* const kFailedCaption = wxTRANSLATE("Copy Failed! - Error");
const char* const kSuccessCaption = wxTRANSLATE("Copy Successful");

void Report(const wxString& text, const char* caption) {
    wxMessageBox(text, wxGetTranslation(caption), wxOK | wxCENTRE);
}

void ReportClipboardUnavailable() {
    Report(_("Could not open the clipboard. Nothing was copied."), kFailedCaption);
}

wxString FoundFiles(int files, int leftOut) {
    wxString text = wxString::Format(
        wxPLURAL("Found %d matching files!", "Found %d matching files!", files), files);
    if (leftOut > 0) {
        text += "\n" + wxString::Format(wxPLURAL("%d of them left out by your choice.",
                                                 "%d of them left out by your choice.", leftOut),
                                        leftOut);
    }
    return text;
}

wxString LinesCopied(int lines) {
    return wxString::Format(wxPLURAL("%d Lines copied", "%d Lines copied", lines), lines);
}

wxString LinesCopiedExclaimed(int lines) {
    return wxString::Format(wxPLURAL("%d Lines copied!", "%d Lines copied!", lines), lines);
}

wxString CopiedFromSegment(int segment) {
    return wxString::Format(_("Successfully copied from segment: %d."), segment);
}

wxString CopiedSegmentOf(int segment, int segments) {
    if (segment == segments) {
        return wxString::Format(_("Copied segment %d of %d, the last one."), segment, segments);
    }
    return wxString::Format(_("Copied segment %d of %d."), segment, segments);
}

}  // namespace copy_reports
