/*
 * Offers the ways to limit a post as one group of radio buttons and turns the selected one into a
 * pair of limit and format. The constructor builds the controls and then selects the button that
 * matches the values passed in. When OK is pressed, wxWidgets calls TransferDataFromWindow, which
 * reads the buttons back into m_limit and m_format, or refuses a typed number and keeps the dialog
 * open. Buttons and formats are matched to their tables by position alone, so the order of
 * Presets() and PostFormats() must not change while the dialog is open.
 */
#include "PostLimitDialog.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "AccessibleName.h"
#include "CountTexts.h"
#include "post/PostStyle.h"
#include "post/formats/PostFormats.h"
#include "settings/Settings.h"

wxString PostLimitDialog::InvalidNumberText() {
    return wxString::Format(_("Please type a whole number of characters from %ld to %ld."),
                            PostLimit::kFewestCharacters, PostLimit::kMostCharacters);
}

namespace {

// A number typed alone, read as the settings file reads a number of
// characters: digits only, within the range; no value otherwise.
std::optional<PostLimit> TypedLimit(const wxString& typed) {
    // The field holds the number alone, while the parser is given it with its unit: "15000" is
    // passed on as "15000 characters".
    return Settings::ParsePostLimit(typed + " characters");
}

}  // namespace

const std::vector<Board>& PostLimitDialog::Presets() {
    return Boards();
}

wxString PostLimitDialog::FormatText(PostFormat format) {
    return wxGetTranslation(EntryOf(format).label);
}

// Both members start with the values passed in, so after Cancel Limit() and Format() still return
// those. ShowCurrent uses the controls and so has to come after CreateControls.
PostLimitDialog::PostLimitDialog(wxWindow* parent, PostLimit current, PostFormat currentFormat)
    : wxDialog(parent, wxID_ANY, _("Forum Post Limit"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "PostLimitDialog"),
      m_limit(current),
      m_format(currentFormat) {
    CreateControls();
    ShowCurrent(current, currentFormat);
}

// Laid out by sizers, in the order of the keyboard's Tab: the choices, the
// number field, OK and Cancel. The dialog keeps the system's colours.
void PostLimitDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY,
                                 _("Divide the post so that every segment fits your forum:")),
                wxSizerFlags().Border(wxALL));

    // wxRB_GROUP starts the group; the radio buttons created after it without that style join it,
    // so selecting one clears the others.
    m_linesRadio =
        new wxRadioButton(this, wxID_ANY, LinesText(PostLimit::kLines), wxDefaultPosition,
                          wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "PostLimitLines");
    column->Add(m_linesRadio, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    for (const Board& preset : Presets()) {
        wxString label = wxString::Format(_("%s: %s"), wxGetTranslation(preset.label),
                                          CharactersText(preset.characters));
        // The default format goes without saying.
        if (preset.format != PostStyle().format) {
            label += wxString::Format(_(", %s"), FormatText(preset.format));
        }
        auto* radio =
            new wxRadioButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxString("PostLimit") + preset.controlName);
        // The button at index n stands for Presets()[n]; ShowCurrent and TransferDataFromWindow
        // rely on this.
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
    auto* formatRow = new wxBoxSizer(wxHORIZONTAL);
    auto* formatLabel = new wxStaticText(this, wxID_ANY, _("&Format of the post for this number:"));
    formatRow->Add(formatLabel, wxSizerFlags().CentreVertical());
    wxArrayString formats;
    for (const PostFormatEntry& format : PostFormats()) {
        formats.Add(FormatText(format.format));
    }
    m_formatChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, formats, 0,
                                  wxDefaultValidator, "PostLimitFormat");
    formatRow->Add(m_formatChoice, wxSizerFlags().CentreVertical().Border(wxLEFT));
    column->Add(formatRow, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));

    // Laid out with its text, so that the dialog has room for it, and then
    // emptied until a number is refused; the room stays its least size.
    m_message = new wxStaticText(this, wxID_ANY, InvalidNumberText(), wxDefaultPosition,
                                 wxDefaultSize, 0, "PostLimitMessage");
    column->Add(m_message, wxSizerFlags().Border(wxALL));

    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL));
    SetSizerAndFit(column);
    // Measured while the text is still there: once emptied, the label would give a least size
    // without room for the message.
    m_message->SetMinSize(m_message->GetSize());
    m_message->SetLabel(wxString());

    SetAccessibleName(*m_numberField, _("Number of characters"));
    SetAccessibleName(*m_formatChoice, _("Format of the post for this number"));
    m_numberField->Bind(wxEVT_TEXT, &PostLimitDialog::OnNumberTyped, this);
    m_formatChoice->Bind(wxEVT_CHOICE, &PostLimitDialog::OnNumberTyped, this);
}

void PostLimitDialog::ShowCurrent(PostLimit current, PostFormat format) {
    const std::vector<PostFormatEntry>& formats = PostFormats();
    // The choice was filled in the order of PostFormats(), so a position in that table is also the
    // selection's index. The format has to be in the table, as a failed search gives the index
    // past the last entry.
    const auto formatIndex =
        std::find_if(formats.begin(), formats.end(),
                     [format](const auto& each) { return each.format == format; });
    m_formatChoice->SetSelection(static_cast<int>(formatIndex - formats.begin()));
    if (current.InLines()) {
        m_linesRadio->SetValue(true);
        m_linesRadio->SetFocus();
        return;
    }
    for (size_t n = 0; n < Presets().size(); ++n) {
        // Count and format must both match: a preset's count with another format is shown as a
        // typed number, with that format in the choice.
        if (Presets()[n].characters == current.CharacterCount() && Presets()[n].format == format) {
            m_presetRadios[n]->SetValue(true);
            m_presetRadios[n]->SetFocus();
            return;
        }
    }
    m_otherRadio->SetValue(true);
    // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so filling the field does not run
    // OnNumberTyped.
    m_numberField->ChangeValue(wxString::Format("%d", current.CharacterCount()));
    m_numberField->SetFocus();
}

// Typing a number, or choosing its format, chooses it.
void PostLimitDialog::OnNumberTyped(wxCommandEvent& event) {
    m_otherRadio->SetValue(true);
    event.Skip();
}

bool PostLimitDialog::TransferDataFromWindow() {
    if (m_linesRadio->GetValue()) {
        m_limit = PostLimit::Lines();
        // Division by lines goes with the default format, whatever the choice beside the number
        // shows.
        m_format = PostStyle().format;
        return true;
    }
    for (size_t n = 0; n < Presets().size(); ++n) {
        if (m_presetRadios[n]->GetValue()) {
            // Dereferenced without a check, so each preset's count has to be one that
            // PostLimit::Characters accepts.
            m_limit = *PostLimit::Characters(Presets()[n].characters);
            m_format = Presets()[n].format;
            return true;
        }
    }
    if (const auto typed = TypedLimit(m_numberField->GetValue())) {
        m_limit = *typed;
        // With nothing selected GetSelection returns wxNOT_FOUND, which is -1; std::max turns it
        // into 0, the first format.
        m_format =
            PostFormats()[static_cast<std::size_t>(std::max(0, m_formatChoice->GetSelection()))]
                .format;
        return true;
    }
    // A refused number leaves m_limit and m_format as they were. The field's text is selected so
    // that typing replaces it, and returning false keeps the dialog open.
    m_message->SetLabel(InvalidNumberText());
    m_numberField->SetFocus();
    m_numberField->SelectAll();
    return false;
}
