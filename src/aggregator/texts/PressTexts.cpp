/*
 * Builds the messages about a press, looking each one up in the current translations when it is
 * called. A change of language therefore reaches later calls, but not strings already returned.
 */
#include "PressTexts.h"

#include <wx/translation.h>

namespace press_texts {

// wxTRANSLATE only marks a text for the catalogs. The constants hold English and have to be
// translated where they are shown.
const char* const kFailedCaption = wxTRANSLATE("Copy Failed! - Error");
const char* const kSuccessCaption = wxTRANSLATE("Copy Successful");

wxString NoValidVin() {
    return _("Could not validate VIN");
}

wxString NoMatchingMap() {
    return _("No files with matching VIN found!");
}

wxString ClipboardUnavailable() {
    return _("Could not open the clipboard. Nothing was copied.");
}

wxString FoundFiles(int files, int leftOut) {
    wxString text = wxString::Format(
        wxPLURAL("Found %d matching files!", "Found %d matching files!", files), files);
    // The second sentence starts a new line: FoundFiles(4, 1) gives "Found 4 matching files!" and
    // below it "1 of them left out by your choice."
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

}  // namespace press_texts
