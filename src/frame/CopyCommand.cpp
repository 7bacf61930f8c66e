// The "Copy!" command: composes the post anew or copies a segment again, and
// reports the outcome.
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "QuillaneFrame.h"

namespace {

const wxString kFailedCaption = "Copy Failed! - Error";
const wxString kSuccessCaption = "Copy Successful";

void Report(const wxString& text, const wxString& caption) {
    wxMessageBox(text, wxGetTranslation(caption), wxOK | wxCENTRE);
}

void ReportClipboardUnavailable() {
    Report("Could not open the clipboard. Nothing was copied.", kFailedCaption);
}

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
        Report("Could not validate VIN", kFailedCaption);
        return;
    }
    const int files = m_aggregator.FindMapFiles(m_logFilePath, m_logFolder, m_measuringValues);
    if (files == 0) {
        Report("No files with matching VIN found!", kFailedCaption);
        return;
    }
    const int lines = m_aggregator.ComposePost(
        m_logFilePath, m_logFolder, m_settings.GetPostLimit(), m_settings.HidesIdentifiers());
    m_composeNeeded = false;
    GetMenuBar()->Enable(ID_MENUITEM6, true);

    if (!m_aggregator.m_segmented) {
        m_segmentCombo->Show(false);
        if (lines == FileAggregator2::kClipboardUnavailable) {
            ReportClipboardUnavailable();
        } else {
            Report(
                "Found " + Number(files) + " matching files!\n " + Number(lines) + " Lines copied",
                kSuccessCaption);
        }
        return;
    }

    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
    } else {
        Report(
            "The copy is too large for a forum post and has been divided.\n"
            "The first portion has been copied to the clipboard.\n"
            "Please use the drop down next to [Copy!] to select each individual part of the "
            "copy.",
            "Copy Successful! - Segmented");
        Report("Found " + Number(files) +
                   " matching files!\nSuccessfully copied from segment: 1.\n" + Number(lines) +
                   " Lines copied!",
               kSuccessCaption);
    }
    ShowSegmentSelector(static_cast<int>(m_aggregator.m_segments.size()));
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

// Copies the chosen segment again; a post that could not be saved to its
// file before (held open by another program, say) is written now.
void QuillaneFrame::RepeatAndReport() {
    m_aggregator.SavePostFile();
    if (!m_aggregator.m_segmented) {
        const int lines = m_aggregator.CopySegment(0);
        if (lines == FileAggregator2::kClipboardUnavailable) {
            ReportClipboardUnavailable();
        } else {
            Report(Number(lines) + " Lines copied!", kSuccessCaption);
        }
        return;
    }
    const int segment = m_segmentCombo->GetSelection();
    const int lines = m_aggregator.CopySegment(segment);
    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
    } else {
        Report("Successfully copied from segment: " + Number(segment + 1) + ".\n" + Number(lines) +
                   " Lines copied!",
               kSuccessCaption);
    }
}
