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
    // The clipboard takes ownership of the data object.
    wxTheClipboard->SetData(new wxTextDataObject(m_segments[static_cast<size_t>(index)]));
    wxTheClipboard->Close();
    return m_segmentLineCounts[static_cast<size_t>(index)];
}
