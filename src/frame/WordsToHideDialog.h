#pragma once

#include <wx/dialog.h>

#include <vector>

class wxTextCtrl;

// Settings > Words to Hide...: the user's own words to hide in every post
// (a name, a town, a phone number), one a line in a text field. OK takes
// them only when every one can be hidden; otherwise a message box says which
// one cannot and why, and the dialog stays open with that line selected.
class WordsToHideDialog : public wxDialog {
  public:
    WordsToHideDialog(wxWindow* parent, const std::vector<wxString>& words);

    // The words, each trimmed, empty lines left out, once the dialog was
    // closed with OK.
    const std::vector<wxString>& Words() const { return m_words; }

    bool TransferDataFromWindow() override;

  private:
    void CreateControls(const std::vector<wxString>& words);
    // Selects the field's line `line` (counted from 0) and puts the focus there.
    void SelectLine(long line);

    std::vector<wxString> m_words;
    wxTextCtrl* m_field = nullptr;
};
