// The "Copy!" command: composes the post anew or copies a segment again, and
// reports the outcome. Leaving a map out in Post Contents composes anew the
// same way, without a box of its own.
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "CopyReports.h"
#include "QuillaneFrame.h"

using namespace copy_reports;

namespace {

wxString Number(int value) {
    return wxString::Format("%d", value);
}

}  // namespace

void QuillaneFrame::OnCopy(wxCommandEvent& WXUNUSED(event)) {
    wxBusyCursor busy;
    m_logFilePath = m_logFilePicker->GetPath();
    if (m_logFilePath != m_lastLogFilePath) {
        m_lastLogFilePath = m_logFilePath;
        m_composeNeeded = true;
    }
    if (m_composeNeeded) {
        ComposeAndReport();
    } else {
        RepeatAndReport();
    }
}

void QuillaneFrame::ComposeAndReport() {
    m_aggregator.ReadVin(m_logFilePath);
    if (!m_aggregator.IsVinValid()) {
        Report(_("Could not validate VIN"), kFailedCaption);
        return;
    }
    const int files = m_aggregator.FindMapFiles(m_logFilePath, m_logFolder, m_measuringValues);
    if (files == 0) {
        Report(_("No files with matching VIN found!"), kFailedCaption);
        return;
    }
    const int lines = m_aggregator.ComposePost(
        m_logFilePath, m_logFolder, m_settings.GetPostLimit(), m_settings.HidesIdentifiers());
    m_composeNeeded = false;
    const wxString found = FoundFiles(files, m_aggregator.LeftOutMapCount());

    if (!m_aggregator.m_segmented) {
        ShowComposedPost();
        if (lines == FileAggregator2::kClipboardUnavailable) {
            ReportClipboardUnavailable();
        } else {
            Report(found + "\n " + LinesCopied(lines), kSuccessCaption);
        }
        return;
    }

    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
    } else {
        Report(_("The copy is too large for a forum post and has been divided.\n"
                 "The first portion has been copied to the clipboard.\n"
                 "Please use the drop down next to [Copy!] to select each individual part of the "
                 "copy."),
               wxTRANSLATE("Copy Successful! - Segmented"));
        Report(found + "\n" + CopiedFromSegment(1) + "\n" + LinesCopiedExclaimed(lines),
               kSuccessCaption);
    }
    ShowComposedPost();
}

// The window after a composition: Post Contents can show it, the segment
// list offers a divided post's segments, the first of them copied.
void QuillaneFrame::ShowComposedPost() {
    GetMenuBar()->Enable(ID_MENUITEM6, true);
    m_lastCopiedSegment = 0;
    if (m_aggregator.m_segmented) {
        ShowSegmentSelector(static_cast<int>(m_aggregator.m_segments.size()));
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
    const int lines = CopySegmentOfThePost(segment);
    if (lines == FileAggregator2::kClipboardUnavailable) {
        return;
    }
    if (!m_aggregator.m_segmented) {
        Report(LinesCopiedExclaimed(lines), kSuccessCaption);
        return;
    }
    Report(CopiedFromSegment(segment + 1) + "\n" + LinesCopiedExclaimed(lines), kSuccessCaption);
}

// Copies a segment (from 0) of the last composed post and remembers it as
// the one copied last; a post that could not be saved to its file before
// (held open by another program, say) is written now. A clipboard that
// cannot be opened is reported; returns the segment's line count.
int QuillaneFrame::CopySegmentOfThePost(int segment) {
    m_aggregator.SavePostFile();
    const int lines = m_aggregator.CopySegment(segment);
    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
        return lines;
    }
    m_lastCopiedSegment = segment;
    EnableCopyNextSegment();
    return lines;
}

// A map checked or unchecked in Post Contents: the post of the same scan log
// and maps is composed anew with the new choice, saved and its first
// segment copied, as a press composes it; only a failure is reported.
void QuillaneFrame::ChooseMap(const wxString& mapFile, bool chosen) {
    wxBusyCursor busy;
    m_aggregator.m_mapChoice.SetLeftOut(mapFile, !chosen);
    const int lines =
        m_aggregator.ComposeChosenPost(m_settings.GetPostLimit(), m_settings.HidesIdentifiers());
    if (lines == FileAggregator2::kVinNotValid) {
        // The post stays as it was, and so does the choice it was made with.
        m_aggregator.m_mapChoice.SetLeftOut(mapFile, chosen);
        Report(_("Could not validate VIN"), kFailedCaption);
        return;
    }
    ShowComposedPost();
    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
    }
}
