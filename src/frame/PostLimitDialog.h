#pragma once

#include <wx/dialog.h>

#include <vector>

#include "post/Boards.h"
#include "post/PostFormat.h"
#include "post/PostLimit.h"
#include "post/PostStyle.h"

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Settings > Forum Post Limit...: how a post is divided and marked, by 10000
// lines in "[CODE]" tags, by a forum engine's or a board's limit of
// characters in the marking it takes, or by a number typed in with a format
// chosen beside it. OK takes a typed number only within the limit's range;
// otherwise the dialog says so and stays open.
class PostLimitDialog : public wxDialog {
  public:
    PostLimitDialog(wxWindow* parent, PostLimit current,
                    PostFormat currentFormat = PostStyle().format);

    // The limit and the format chosen, once the dialog was closed with OK.
    PostLimit Limit() const { return m_limit; }
    PostFormat Format() const { return m_format; }

    // The forum engines and boards it offers by name (the engine's Boards()),
    // each with its limit and the marking it takes.
    static const std::vector<Board>& Presets();
    // A format as the choice beside a typed number offers it.
    static wxString FormatText(PostFormat format);

    // What a number that is not a limit is answered with, in the user's language.
    static wxString InvalidNumberText();

    bool TransferDataFromWindow() override;

  private:
    void CreateControls();
    void ShowCurrent(PostLimit current, PostFormat format);
    void OnNumberTyped(wxCommandEvent& event);

    PostLimit m_limit;
    PostFormat m_format;
    wxRadioButton* m_linesRadio = nullptr;
    std::vector<wxRadioButton*> m_presetRadios;
    wxRadioButton* m_otherRadio = nullptr;
    wxTextCtrl* m_numberField = nullptr;
    wxChoice* m_formatChoice = nullptr;
    wxStaticText* m_message = nullptr;
};
