#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "FileAggregator2.h"

int FileAggregator2::CopySegment(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_segments.size()) {
        return 0;
    }
    if (!wxTheClipboard->Open()) {
        return kClipboardUnavailable;
    }
    // The clipboard takes ownership of the data object. On Windows opening
    // always succeeds and a clipboard held by another program shows only
    // here, when the data cannot be set.
    const bool copied =
        wxTheClipboard->SetData(new wxTextDataObject(m_segments[static_cast<size_t>(index)]));
    wxTheClipboard->Close();
    return copied ? m_segmentLineCounts[static_cast<size_t>(index)] : kClipboardUnavailable;
}
