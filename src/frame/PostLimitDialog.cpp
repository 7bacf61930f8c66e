#include "PostLimitDialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AccessibleName.h"
#include "CountTexts.h"
#include "settings/Settings.h"

wxString PostLimitDialog::InvalidNumberText() {
    return wxString::Format(_("Please type a whole number of characters from %ld to %ld."),
                            PostLimit::kFewestCharacters, PostLimit::kMostCharacters);
}

namespace {

// A number typed alone, read as the settings file reads a number of
// characters: digits only, within the range; no value otherwise.
std::optional<PostLimit> TypedLimit(const wxString& typed) {
    return Settings::ParsePostLimit(typed + " characters");
}

}  // namespace

const std::vector<PostLimitDialog::Preset>& PostLimitDialog::Presets() {
    static const std::vector<Preset> presets{
        {"vBulletin", 10000}, {"SMF", 20000},  {"Discourse", 32000},
        {"phpBB", 60000},     {"MyBB", 65535},
    };
    return presets;
}

PostLimitDialog::PostLimitDialog(wxWindow* parent, PostLimit current)
    : wxDialog(parent, wxID_ANY, _("Forum Post Limit"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "PostLimitDialog"),
      m_limit(current) {
    CreateControls();
    ShowCurrent(current);
}

// Laid out by sizers, in the order of the keyboard's Tab: the choices, the
// number field, OK and Cancel. The dialog keeps the system's colours.
void PostLimitDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 _("Divide the post so that every segment fits your forum:")),
                wxSizerFlags().Border(wxALL));

    m_linesRadio =
        new wxRadioButton(this, wxID_ANY, LinesText(10000), wxDefaultPosition, wxDefaultSize,
                          wxRB_GROUP, wxDefaultValidator, "PostLimitLines");
    column->Add(m_linesRadio, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    for (const Preset& preset : Presets()) {
        auto* radio = new wxRadioButton(
            this, wxID_ANY,
            wxString::Format(_("%s: %s"), preset.engine, CharactersText(preset.characters)),
            wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
            wxString("PostLimit") + preset.engine);
        m_presetRadios.push_back(radio);
        column->Add(radio, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    }

    auto* otherRow = new wxBoxSizer(wxHORIZONTAL);
    m_otherRadio =
        new wxRadioButton(this, wxID_ANY, _("Another number of characters:"), wxDefaultPosition,
                          wxDefaultSize, 0, wxDefaultValidator, "PostLimitOther");
    otherRow->Add(m_otherRadio, wxSizerFlags().CentreVertical());
    m_numberField =
        new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(FromDIP(90), -1), 0,
                       wxDefaultValidator, "PostLimitNumber");
    otherRow->Add(m_numberField, wxSizerFlags().CentreVertical().Border(wxLEFT));
    column->Add(otherRow, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));

    // Laid out with its text, so that the dialog has room for it, and then
    // emptied until a number is refused.
    m_message = new wxStaticText(this, wxID_ANY, InvalidNumberText(), wxDefaultPosition,
                                 wxDefaultSize, 0, "PostLimitMessage");
    column->Add(m_message, wxSizerFlags().Border(wxALL));

    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL));
    SetSizerAndFit(column);
    m_message->SetLabel(wxString());

    SetAccessibleName(*m_numberField, _("Number of characters"));
    m_numberField->Bind(wxEVT_TEXT, &PostLimitDialog::OnNumberTyped, this);
}

void PostLimitDialog::ShowCurrent(PostLimit current) {
    if (current.InLines()) {
        m_linesRadio->SetValue(true);
        m_linesRadio->SetFocus();
        return;
    }
    for (size_t n = 0; n < Presets().size(); ++n) {
        if (Presets()[n].characters == current.CharacterCount()) {
            m_presetRadios[n]->SetValue(true);
            m_presetRadios[n]->SetFocus();
            return;
        }
    }
    m_otherRadio->SetValue(true);
    m_numberField->ChangeValue(wxString::Format("%d", current.CharacterCount()));
    m_numberField->SetFocus();
}

// Typing a number chooses it.
void PostLimitDialog::OnNumberTyped(wxCommandEvent& event) {
    m_otherRadio->SetValue(true);
    event.Skip();
}

bool PostLimitDialog::TransferDataFromWindow() {
    if (m_linesRadio->GetValue()) {
        m_limit = PostLimit::Lines();
        return true;
    }
    for (size_t n = 0; n < Presets().size(); ++n) {
        if (m_presetRadios[n]->GetValue()) {
            m_limit = *PostLimit::Characters(Presets()[n].characters);
            return true;
        }
    }
    if (const auto typed = TypedLimit(m_numberField->GetValue())) {
        m_limit = *typed;
        return true;
    }
    m_message->SetLabel(InvalidNumberText());
    m_numberField->SetFocus();
    m_numberField->SelectAll();
    return false;
}
