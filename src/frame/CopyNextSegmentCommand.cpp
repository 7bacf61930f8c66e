// File > Copy Next Segment (Ctrl+N): the segment after the one copied last,
// without choosing its number; where "Copy!" would compose anew, the same
// as "Copy!".
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>

#include "CopyReports.h"
#include "QuillaneFrame.h"

using namespace copy_reports;

void QuillaneFrame::OnCopyNextSegment(wxCommandEvent& WXUNUSED(event)) {
    // An accelerator may still reach here while the item is disabled.
    if (!GetMenuBar()->IsEnabled(ID_MENUITEM7)) {
        return;
    }
    if (PressWouldCompose()) {
        PressCopy();
        return;
    }
    const int segment = m_lastCopiedSegment + 1;
    const int segments = static_cast<int>(m_aggregator.m_segments.size());
    const int lines = CopySegmentOfThePost(segment);
    if (lines == FileAggregator2::kClipboardUnavailable) {
        return;
    }
    m_segmentCombo->SetSelection(segment);
    Report(CopiedSegmentOf(segment + 1, segments) + "\n" + LinesCopiedExclaimed(lines),
           kSuccessCaption);
}

bool QuillaneFrame::PressWouldCompose() const {
    return m_composeNeeded || m_logFilePicker->GetPath() != m_lastLogFilePath;
}

// Enabled while the last composed post is divided and a segment follows the
// one copied last.
void QuillaneFrame::EnableCopyNextSegment() {
    const auto segments = static_cast<int>(m_aggregator.m_segments.size());
    GetMenuBar()->Enable(ID_MENUITEM7,
                         m_aggregator.m_segmented && m_lastCopiedSegment + 1 < segments);
}
