// The "Copy!" command: composes the post anew or copies a segment again, and
// reports the outcome.
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "QuillaneFrame.h"

namespace {

const char* const kFailedCaption = wxTRANSLATE("Copy Failed! - Error");
const char* const kSuccessCaption = wxTRANSLATE("Copy Successful");

void Report(const wxString& text, const char* caption) {
    wxMessageBox(text, wxGetTranslation(caption), wxOK | wxCENTRE);
}

void ReportClipboardUnavailable() {
    Report(_("Could not open the clipboard. Nothing was copied."), kFailedCaption);
}

wxString Number(int value) {
    return wxString::Format("%d", value);
}

// The messages' sentences with a number, each in the user's language with
// its plural forms; in English, "Found 1 matching files!" as ever.
wxString FoundFiles(int files) {
    return wxString::Format(wxPLURAL("Found %d matching files!", "Found %d matching files!", files),
                            files);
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
    GetMenuBar()->Enable(ID_MENUITEM6, true);

    if (!m_aggregator.m_segmented) {
        m_segmentCombo->Show(false);
        if (lines == FileAggregator2::kClipboardUnavailable) {
            ReportClipboardUnavailable();
        } else {
            Report(FoundFiles(files) + "\n " + LinesCopied(lines), kSuccessCaption);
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
        Report(FoundFiles(files) + "\n" + CopiedFromSegment(1) + "\n" + LinesCopiedExclaimed(lines),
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
            Report(LinesCopiedExclaimed(lines), kSuccessCaption);
        }
        return;
    }
    const int segment = m_segmentCombo->GetSelection();
    const int lines = m_aggregator.CopySegment(segment);
    if (lines == FileAggregator2::kClipboardUnavailable) {
        ReportClipboardUnavailable();
    } else {
        Report(CopiedFromSegment(segment + 1) + "\n" + LinesCopiedExclaimed(lines),
               kSuccessCaption);
    }
}
