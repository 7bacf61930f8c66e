// The "Copy!" command: composes the post anew or copies a segment again, and
// reports the outcome. Leaving a map out in Post Contents composes anew the
// same way, without a box of its own.
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "CopyReports.h"
#include "FailureLog.h"
#include "PressTexts.h"
#include "QuillaneFrame.h"
#include "clipboard/ClipboardTransfer.h"

using namespace copy_reports;
using namespace press_texts;

namespace {

wxString Number(int value) {
    return wxString::Format("%d", value);
}

}  // namespace

void QuillaneFrame::OnCopy(wxCommandEvent& WXUNUSED(event)) {
    wxBusyCursor busy;
    m_logFilePath = m_logFilePicker->GetPath();
    if (!PressWouldCompose()) {
        RepeatAndReport();
        return;
    }
    // Until a post of this log is composed, every press composes.
    m_lastLogFilePath = m_logFilePath;
    m_composeNeeded = true;
    ComposeAndReport();
}

void QuillaneFrame::ComposeAndReport() {
    const PressOutcome outcome = m_aggregator.Press(
        PressRequestFor(m_logFilePath, m_logFolder, m_measuringValues, m_settings.Style()),
        PutPostTextOnClipboard);
    failure_log::LogFailuresOf(outcome);
    if (outcome.result == PressResult::kNoValidVin) {
        Report(NoValidVin(), kFailedCaption);
        return;
    }
    if (outcome.result == PressResult::kNoMatchingMap) {
        Report(NoMatchingMap(), kFailedCaption);
        return;
    }
    m_composeNeeded = false;
    const wxString found = FoundFiles(outcome.mapsFound, outcome.mapsLeftOut);
    const bool unavailable = outcome.handOver == HandOver::kUnavailable;

    if (!outcome.Divided()) {
        ShowComposedPost(outcome.SegmentCount());
        if (unavailable) {
            ReportClipboardUnavailable();
        } else {
            Report(found + "\n " + LinesCopied(outcome.segmentLines), kSuccessCaption);
        }
        return;
    }

    if (unavailable) {
        ReportClipboardUnavailable();
    } else {
        Report(_("The copy is too large for a forum post and has been divided.\n"
                 "The first portion has been copied to the clipboard.\n"
                 "Please use the drop down next to [Copy!] to select each individual part of the "
                 "copy."),
               wxTRANSLATE("Copy Successful! - Segmented"));
        Report(
            found + "\n" + CopiedFromSegment(1) + "\n" + LinesCopiedExclaimed(outcome.segmentLines),
            kSuccessCaption);
    }
    ShowComposedPost(outcome.SegmentCount());
}

// The window after a composition: Post Contents can show it, the segment
// list offers a divided post's segments, the first of them copied.
void QuillaneFrame::ShowComposedPost(int segmentCount) {
    GetMenuBar()->Enable(ID_MENUITEM6, true);
    if (segmentCount > 1) {
        ShowSegmentSelector(segmentCount);
    } else {
        m_segmentCombo->Show(false);
    }
    EnableCopyNextSegment();
}

void QuillaneFrame::ShowSegmentSelector(int segmentCount) {
    m_segmentCombo->Show(true);
    wxArrayString labels;
    for (int number = 1; number <= segmentCount; ++number) {
        labels.Add(Number(number));
    }
    m_segmentCombo->Clear();
    m_segmentCombo->Append(labels);
    m_segmentCombo->SetSelection(0);
}

// Copies the chosen segment again.
void QuillaneFrame::RepeatAndReport() {
    const int segment = m_aggregator.m_segmented ? m_segmentCombo->GetSelection() : 0;
    const std::optional<int> lines = CopySegmentOfThePost(segment);
    if (!lines) {
        return;
    }
    if (!m_aggregator.m_segmented) {
        Report(LinesCopiedExclaimed(*lines), kSuccessCaption);
        return;
    }
    Report(CopiedFromSegment(segment + 1) + "\n" + LinesCopiedExclaimed(*lines), kSuccessCaption);
}

// Copies a segment (from 0) of the last composed post; a post that could not
// be saved to its file before (held open by another program, say) is
// written now. A clipboard that cannot be opened is reported, and no line
// count is returned.
std::optional<int> QuillaneFrame::CopySegmentOfThePost(int segment) {
    const SegmentCopy copy = m_aggregator.CopySegmentTo(
        segment < 0 ? SIZE_MAX : static_cast<size_t>(segment), PutPostTextOnClipboard);
    failure_log::LogFailuresOf(copy);
    if (copy.handOver == HandOver::kUnavailable) {
        ReportClipboardUnavailable();
        return std::nullopt;
    }
    EnableCopyNextSegment();
    return copy.lines;
}

// A map checked or unchecked in Post Contents: the post of the same scan log
// and maps is composed anew with the new choice, saved and its first
// segment copied, as a press composes it; only a failure is reported.
void QuillaneFrame::ChooseMap(const wxString& mapFile, bool chosen) {
    wxBusyCursor busy;
    const PressOutcome outcome =
        m_aggregator.ChooseMap(mapFile, chosen, m_settings.Style(), PutPostTextOnClipboard);
    failure_log::LogFailuresOf(outcome);
    if (outcome.result == PressResult::kNoValidVin) {
        // The post stays as it was, and so does the choice it was made with.
        Report(NoValidVin(), kFailedCaption);
        return;
    }
    ShowComposedPost(static_cast<int>(m_aggregator.m_segments.size()));
    if (outcome.handOver == HandOver::kUnavailable) {
        ReportClipboardUnavailable();
    }
}
