// The settings of the post: how it is divided (Settings > Forum Post Limit...),
// whether identifiers are hidden and the user's words to hide.
#include <wx/log.h>

#include "PostLimitDialog.h"
#include "QuillaneFrame.h"
#include "WordsToHideDialog.h"

// A chosen limit and format are saved with every other setting and apply
// from the next press, which composes anew when either changed.
void QuillaneFrame::OnForumPostLimit(wxCommandEvent& WXUNUSED(event)) {
    PostLimitDialog dialog(this, m_settings.GetPostLimit(), m_settings.GetPostFormat());
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    if (dialog.Limit() != m_settings.GetPostLimit() ||
        dialog.Format() != m_settings.GetPostFormat()) {
        PostMustBeComposedAgain();
    }
    m_settings.SetPostLimit(dialog.Limit());
    m_settings.SetPostFormat(dialog.Format());
    SaveSettings(wxString::Format(
        _("Could not save the forum post limit in \"%s\". The limit is used until Tovrisk is "
          "closed."),
        m_settingsFilePath));
}

// Hiding the VIN's serial, the license plate and the workshop code, or
// showing them again, is saved with every other setting and makes the next
// press compose anew.
void QuillaneFrame::OnHideIdentifiers(wxCommandEvent& event) {
    m_settings.SetHideIdentifiers(event.IsChecked());
    PostMustBeComposedAgain();
    SaveSettings(wxString::Format(
        _("Could not save the settings in \"%s\". The choice is used until Tovrisk is closed."),
        m_settingsFilePath));
}

// The words to hide are saved with every other setting and make the next
// press compose anew when they changed.
void QuillaneFrame::OnWordsToHide(wxCommandEvent& WXUNUSED(event)) {
    WordsToHideDialog dialog(this, m_settings.HideWords());
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    if (dialog.Words() != m_settings.HideWords()) {
        PostMustBeComposedAgain();
    }
    m_settings.SetHideWords(dialog.Words());
    SaveSettings(wxString::Format(
        _("Could not save the words to hide in \"%s\". They are used until Tovrisk is closed."),
        m_settingsFilePath));
}
