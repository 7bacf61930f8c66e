/*
 * Shows a list of words as editable text, one a line, and hands back a checked list. The
 * constructor copies the caller's words into m_words, and CreateControls writes them into the
 * field. OK leads to TransferDataFromWindow, which reads the field line by line and replaces
 * m_words only after the last line has been accepted. After Cancel, or while a word is refused,
 * m_words therefore still holds the words it had before.
 */
#include "WordsToHideDialog.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "AccessibleName.h"
#include "HidingTexts.h"
#include "post/HiddenWords.h"

WordsToHideDialog::WordsToHideDialog(wxWindow* parent, const std::vector<wxString>& words)
    : wxDialog(parent, wxID_ANY, _("Words to Hide"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "WordsToHideDialog"),
      m_words(words) {
    CreateControls(words);
}

// Laid out by sizers, in the order of the keyboard's Tab: the field, OK and
// Cancel; Enter in the field starts a new line, Escape cancels. The dialog
// keeps the system's colours, readable under every theme.
void WordsToHideDialog::CreateControls(const std::vector<wxString>& words) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(
        new wxStaticText(this, wxID_ANY,
                         _("Each word becomes ****** wherever it stands in the post's files "
                           "and their names, in any letter case.")),
        wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    column->Add(
        new wxStaticText(this, wxID_ANY,
                         _("&Words to hide, one a line, each of three characters or more:")),
        wxSizerFlags().Border(wxALL));
    wxString text;
    for (const wxString& word : words) {
        // The line feed after the last word too leaves the caret, put at the end below, on an
        // empty line ready for the next word.
        text += word + "\n";
    }
    // Without wxTE_DONTWRAP a long entry could be counted as two lines and be read back as two
    // words.
    m_field =
        new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxSize(FromDIP(360), FromDIP(160)),
                       wxTE_MULTILINE | wxTE_DONTWRAP, wxDefaultValidator, "WordsToHideField");
    column->Add(m_field, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL));
    SetSizerAndFit(column);

    SetAccessibleName(*m_field, _("Words to hide, one a line"));
    m_field->SetFocus();
    m_field->SetInsertionPointEnd();
}

void WordsToHideDialog::SelectLine(long line) {
    m_field->SetFocus();
    const long begin = m_field->XYToPosition(0, line);
    m_field->SetSelection(begin, begin + m_field->GetLineLength(line));
}

bool WordsToHideDialog::TransferDataFromWindow() {
    std::vector<wxString> words;
    const int lines = m_field->GetNumberOfLines();
    for (int line = 0; line < lines; ++line) {
        const wxString entry = HiddenWords::Trimmed(m_field->GetLineText(line));
        // Blank lines are skipped, such as the one after the last word's line feed.
        if (entry.empty()) {
            continue;
        }
        const HiddenWords::Refusal refusal = HiddenWords::Check(entry);
        if (refusal != HiddenWords::Refusal::kNone) {
            wxMessageBox(HideWordRefusalText(entry, refusal), _("Words to Hide"),
                         wxOK | wxICON_WARNING | wxCENTRE, this);
            SelectLine(line);
            // Returning false keeps the dialog open; the words gathered so far are dropped.
            return false;
        }
        words.push_back(entry);
    }
    m_words = std::move(words);
    return true;
}
