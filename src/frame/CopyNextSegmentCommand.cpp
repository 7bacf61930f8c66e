// File > Copy Next Segment (Ctrl+N): the segment after the one copied last,
// without choosing its number; where "Copy!" would compose anew, the same
// as "Copy!".
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>

#include "CopyReports.h"
#include "PressTexts.h"
#include "QuillaneFrame.h"

using namespace copy_reports;
using namespace press_texts;

void QuillaneFrame::OnCopyNextSegment(wxCommandEvent& WXUNUSED(event)) {
    // An accelerator may still reach here while the item is disabled.
    if (!GetMenuBar()->IsEnabled(ID_MENUITEM7)) {
        return;
    }
    if (PressWouldCompose()) {
        PressCopy();
        return;
    }
    const std::optional<size_t> next = m_aggregator.NextSegment();
    if (!next) {
        return;
    }
    const int segment = static_cast<int>(*next);
    const int segments = static_cast<int>(m_aggregator.m_segments.size());
    const std::optional<int> lines = CopySegmentOfThePost(segment);
    if (!lines) {
        return;
    }
    m_segmentCombo->SetSelection(segment);
    Report(CopiedSegmentOf(segment + 1, segments) + "\n" + LinesCopiedExclaimed(*lines),
           kSuccessCaption);
}

// The one rule of when a press composes: the post is to be made again (a
// setting or the folder changed, no post yet), or another log is chosen.
bool QuillaneFrame::PressWouldCompose() const {
    return m_composeNeeded || m_logFilePicker->GetPath() != m_lastLogFilePath;
}

// Enabled while a segment of the last composed post follows the one copied last.
void QuillaneFrame::EnableCopyNextSegment() {
    GetMenuBar()->Enable(ID_MENUITEM7, m_aggregator.NextSegment().has_value());
}
