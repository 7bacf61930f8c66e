#pragma once

#include <wx/dialog.h>

#include <vector>

#include "post/PostLimit.h"

class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Settings > Forum Post Limit...: how a post is divided, by 10000 lines or by
// a number of characters, a forum engine's default or a number typed in.
// OK takes a typed number only within the limit's range; otherwise the
// dialog says so and stays open.
class PostLimitDialog : public wxDialog {
  public:
    PostLimitDialog(wxWindow* parent, PostLimit current);

    // The limit chosen, once the dialog was closed with OK.
    PostLimit Limit() const { return m_limit; }

    // A forum engine and its default limit, offered by name.
    struct Preset {
        const char* engine;
        int characters;
    };
    static const std::vector<Preset>& Presets();

    // What a number that is not a limit is answered with, in the user's language.
    static wxString InvalidNumberText();

    bool TransferDataFromWindow() override;

  private:
    void CreateControls();
    void ShowCurrent(PostLimit current);
    void OnNumberTyped(wxCommandEvent& event);

    PostLimit m_limit;
    wxRadioButton* m_linesRadio = nullptr;
    std::vector<wxRadioButton*> m_presetRadios;
    wxRadioButton* m_otherRadio = nullptr;
    wxTextCtrl* m_numberField = nullptr;
    wxStaticText* m_message = nullptr;
};
