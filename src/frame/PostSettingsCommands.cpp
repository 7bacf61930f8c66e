// The settings of the post: how it is divided (Settings > Forum Post Limit...)
// and whether identifiers are hidden.
#include <wx/log.h>

#include "PostLimitDialog.h"
#include "QuillaneFrame.h"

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

// Hiding the VIN's serial and the license plate, or showing them again, is
// saved with every other setting and makes the next press compose anew.
void QuillaneFrame::OnHideIdentifiers(wxCommandEvent& event) {
    m_settings.SetHideIdentifiers(event.IsChecked());
    PostMustBeComposedAgain();
    SaveSettings(wxString::Format(
        _("Could not save the settings in \"%s\". The choice is used until Tovrisk is closed."),
        m_settingsFilePath));
}
