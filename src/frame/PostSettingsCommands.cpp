// The settings of the post: how it is divided (Settings > Forum Post Limit...),
// whether identifiers are hidden and the user's words to hide, which
// compose the last post again at once.
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "CopyReports.h"
#include "FailureLog.h"
#include "HidingTexts.h"
#include "PostLimitDialog.h"
#include "PressTexts.h"
#include "QuillaneFrame.h"
#include "WordsToHideDialog.h"
#include "clipboard/ClipboardTransfer.h"
#include "clipboard/OwnClipboardText.h"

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
// showing them again, composes the last post again at once and is saved with
// every other setting.
void QuillaneFrame::OnHideIdentifiers(wxCommandEvent& event) {
    m_settings.SetHideIdentifiers(event.IsChecked());
    ComposeAgainWithNewHiding();
    SaveSettings(wxString::Format(
        _("Could not save the settings in \"%s\". The choice is used until Tovrisk is closed."),
        m_settingsFilePath));
}

// The words to hide, when they changed, compose the last post again at once,
// and are saved with every other setting.
void QuillaneFrame::OnWordsToHide(wxCommandEvent& WXUNUSED(event)) {
    WordsToHideDialog dialog(this, m_settings.HideWords());
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    const bool changed = dialog.Words() != m_settings.HideWords();
    m_settings.SetHideWords(dialog.Words());
    if (changed) {
        ComposeAgainWithNewHiding();
    }
    SaveSettings(wxString::Format(
        _("Could not save the words to hide in \"%s\". They are used until Tovrisk is closed."),
        m_settingsFilePath));
}

// As choosing a map in Post Contents composes: the same scan log and maps,
// the file and the clipboard given the new post's first segment, the
// segment list and Copy Next Segment starting again from it, reported as a
// press is. Before any post there is nothing to compose.
void QuillaneFrame::ComposeAgainWithNewHiding() {
    wxBusyCursor busy;
    const PressOutcome outcome =
        m_aggregator.ComposeAgain(m_settings.Style(), PutPostTextOnClipboard);
    if (outcome.result == PressResult::kNoMatchingMap) {
        return;
    }
    failure_log::LogFailuresOf(outcome);
    if (outcome.result != PressResult::kComposed || outcome.handOver != HandOver::kCopied ||
        !outcome.postFileSaved) {
        ReportNotHiddenAgain(outcome);
        return;
    }
    ShowComposedPost(outcome.SegmentCount());
    ReportComposedPost(outcome);
}

// What could not be done, and what became of the earlier post: taken off
// the clipboard where it is still there, its file removed where the new one
// did not replace it. A post that could not be composed is forgotten, and
// the next press composes anew.
void QuillaneFrame::ReportNotHiddenAgain(const PressOutcome& outcome) {
    const wxString postFile = m_aggregator.Contents().postFilePath;
    wxString text;
    const auto say = [&text](const wxString& sentence) {
        text += text.empty() ? sentence : "\n" + sentence;
    };
    const auto takeOffClipboard = [&] {
        const OwnTextRelease release = TakeOwnTextOffClipboard();
        if (release != OwnTextRelease::kNoneThere) {
            say(EarlierPostTakenOffClipboardText(release == OwnTextRelease::kTakenOff));
        }
    };
    if (outcome.result != PressResult::kComposed) {
        say(NotComposedAgainText());
        takeOffClipboard();
        say(EarlierPostFileRemovedText(postFile, m_aggregator.DropPost()));
        PostMustBeComposedAgain();
        GetMenuBar()->Enable(ID_MENUITEM6, false);
        EnableCopyNextSegment();
    } else {
        ShowComposedPost(outcome.SegmentCount());
        if (outcome.handOver != HandOver::kCopied) {
            say(NotCopiedAgainText());
            takeOffClipboard();
        }
        if (!outcome.postFileSaved) {
            say(EarlierPostFileRemovedText(postFile, m_aggregator.RemovePostFile()));
        }
    }
    copy_reports::Report(text, press_texts::kFailedCaption);
}
