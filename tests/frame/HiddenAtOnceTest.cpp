// What the user asks to hide after a post was composed is hidden at once,
// by keys in the real window: the clipboard and "ChannelMapsPost.txt" hold
// the post composed again, the segment list and Copy Next Segment start
// again from it, and the result is reported as a press reports it. Where
// the post cannot be composed or copied again, the earlier one is taken off
// the clipboard and out of its file.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "WordsToHideDialog.h"

namespace {

namespace fs = std::filesystem;

const std::string kVin = fixtures::kVin;
const std::string kSerial = kVin.substr(11);

// Answers the Words to Hide dialog with the words typed into its field.
class TypeWordsToHide : public wxExpectModalBase<WordsToHideDialog, TypeWordsToHide> {
  public:
    explicit TypeWordsToHide(wxString words) : m_words(std::move(words)) {}

  protected:
    int OnInvoked(WordsToHideDialog* dialog) const override {
        auto* field =
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("WordsToHideField", dialog));
        EXPECT_NE(field, nullptr);
        if (field != nullptr) {
            field->SetValue(m_words);
        }
        EXPECT_TRUE(dialog->TransferDataFromWindow());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the Words to Hide dialog"; }

  private:
    wxString m_words;
};

// Answers a message box with OK and keeps its text.
class KeepMessage : public wxExpectModalBase<wxMessageDialog, KeepMessage> {
  public:
    explicit KeepMessage(wxString& text) : m_text(text) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetCaption(), "Copy Failed! - Error");
        m_text = dialog->GetMessage();
        return wxID_OK;
    }

  private:
    wxString& m_text;
};

// A car whose post, at 2,000 characters a segment, is divided; its maps
// hold the owner's name.
class HiddenAtOnce : public ::testing::Test {
  protected:
    HiddenAtOnce() {
        for (const char* address : {"01", "17"}) {
            std::vector<std::string> lines = fixtures::MapFileLines(address, 40);
            lines.push_back("Owner: Max Mustermann, Bremen");
            logs.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                            fixtures::JoinLines(lines));
        }
        window.PickLogFile(log);
    }

    std::string PostFile() const { return ReadFileBytes(postPath); }
    std::string Clipboard() const { return AsSavedPost(ReadClipboardText()); }
    // Copy! composes the divided post, its first segment copied.
    void PressCopy() const {
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                      ExpectMessageHolding("segment: 1."));
    }
    // Settings > Hide Identifiers by keys: composed again and reported as a
    // press of Copy! reports a divided post.
    void ToggleHideIdentifiers() const {
        wxTEST_DIALOG(window.ChooseSettingsItemByKeyboard('I', QuillaneFrame::ID_MENUITEM5),
                      ExpectMessageHolding("divided"), ExpectMessageHolding("segment: 1."));
    }
    bool Checked() const {
        return window.Frame().GetMenuBar()->IsChecked(QuillaneFrame::ID_MENUITEM5);
    }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "PostLimit: 2000 characters\r\n"};
    FrameUnderTest window;
    const wxString log = logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"})));
    const fs::path postPath = logs.Path() / "ChannelMapsPost.txt";
};

TEST_F(HiddenAtOnce, TheCheckItemHidesThePostAtOnceAndUncheckingBringsItBack) {
    PressCopy();
    const std::string shown = PostFile();
    const std::string shownFirst = Clipboard();
    ASSERT_NE(shown.find(kVin), std::string::npos);
    // Copy Next Segment has gone on to segment 2.
    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL), ExpectMessageHolding("Copied segment 2 of "));

    ToggleHideIdentifiers();
    EXPECT_TRUE(Checked());
    const std::string hidden = PostFile();
    EXPECT_EQ(hidden.find(kSerial), std::string::npos);
    EXPECT_EQ(hidden.find("HB-TV 482"), std::string::npos);
    EXPECT_EQ(hidden.find("WSC 12345"), std::string::npos);
    EXPECT_NE(hidden.find("License Plate: ******"), std::string::npos);
    EXPECT_EQ(Clipboard(), hidden.substr(0, Clipboard().size())) << "the first segment";
    EXPECT_EQ(Clipboard().find(kSerial), std::string::npos);
    EXPECT_TRUE(window.SegmentSelector()->IsShown());
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 0);
    EXPECT_NE(settings.Content().value_or("").find("HideIdentifiers: yes"), std::string::npos);
    // Copy Next Segment starts again: segment 2 of the hidden post.
    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL), ExpectMessageHolding("Copied segment 2 of "));
    EXPECT_NE(hidden.find(Clipboard()), std::string::npos);
    EXPECT_EQ(Clipboard().find(kSerial), std::string::npos);

    ToggleHideIdentifiers();
    EXPECT_FALSE(Checked());
    EXPECT_EQ(PostFile(), shown) << "the post as it was, byte for byte";
    EXPECT_EQ(Clipboard(), shownFirst);
}

TEST_F(HiddenAtOnce, SavedWordsAreHiddenAtOnce) {
    PressCopy();
    wxTEST_DIALOG(window.ChooseSettingsItemByKeyboard('W', QuillaneFrame::ID_MENUITEM8),
                  TypeWordsToHide("max mustermann\nBremen"), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    const std::string hidden = PostFile();
    EXPECT_EQ(hidden.find("Mustermann"), std::string::npos);
    EXPECT_EQ(hidden.find("Bremen"), std::string::npos);
    EXPECT_NE(hidden.find("Owner: ******, ******\r\n"), std::string::npos);
    EXPECT_NE(hidden.find(kVin), std::string::npos) << "the identifiers are shown still";
    EXPECT_EQ(Clipboard(), hidden.substr(0, Clipboard().size()));
    EXPECT_EQ(settings.Content(), SettingsLineFor(logs.Folder()) +
                                      "PostLimit: 2000 characters\r\n"
                                      "HideWord: max mustermann\r\nHideWord: Bremen\r\n");
}

// The log edited since so that it no longer names the car: the post cannot
// be composed again. Its segment leaves the clipboard, its file is removed,
// and a box says so; the next press composes anew.
TEST_F(HiddenAtOnce, APostThatCannotBeComposedAgainLeavesNoUnhiddenText) {
    PressCopy();
    ASSERT_NE(Clipboard().find(kVin), std::string::npos);
    logs.WriteBytes("scan.txt",
                    fixtures::JoinLines(fixtures::ScanLogLines("WAUZZZ8V5KA000999", {"01"})));
    wxTEST_DIALOG(
        window.ChooseSettingsItemByKeyboard('I', QuillaneFrame::ID_MENUITEM5),
        ExpectMessageBox("Copy Failed! - Error",
                         "The post could not be composed again with the new hiding: the scan log "
                         "no longer names the car of its maps. Press \"Copy!\" to compose a post "
                         "anew.\nThe earlier post was taken off the clipboard.\nThe earlier post "
                         "file \"" +
                             logs.File("ChannelMapsPost.txt") + "\" was removed."));
    EXPECT_EQ(ReadClipboardText(), "");
    EXPECT_FALSE(fs::exists(postPath));
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
    EXPECT_FALSE(window.Frame().GetMenuBar()->IsEnabled(QuillaneFrame::ID_MENUITEM6));
    EXPECT_FALSE(window.Frame().GetMenuBar()->IsEnabled(QuillaneFrame::ID_MENUITEM7));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("No files with matching VIN found!"));
}

// The clipboard cannot be opened: the hidden post is saved, and the
// earlier segment is taken off the clipboard where the system lets it be;
// the box says which.
TEST_F(HiddenAtOnce, AClipboardThatCannotBeOpenedKeepsNoUnhiddenSegment) {
    PressCopy();
    wxString said;
    {
        const ClipboardHeldElsewhere held;
        wxTEST_DIALOG(window.ChooseSettingsItemByKeyboard('I', QuillaneFrame::ID_MENUITEM5),
                      KeepMessage(said));
    }
    const wxString notCopied =
        "The post with the new hiding could not be copied: the clipboard could not be opened.\n";
    const wxString takenOff = notCopied + "The earlier post was taken off the clipboard.";
    const wxString stillThere = notCopied +
                                "The earlier post could not be taken off the clipboard: copy "
                                "something else before you paste.";
    EXPECT_TRUE(said == takenOff || said == stillThere) << said;
    if (said == takenOff) {
        EXPECT_EQ(ReadClipboardText().Find(wxString(kSerial)), wxNOT_FOUND);
    }
#ifdef __WXGTK__
    EXPECT_EQ(said, takenOff) << "GTK gives the clipboard up while it cannot be opened";
#endif
    EXPECT_EQ(PostFile().find(kSerial), std::string::npos) << "the hidden post is saved";
}

}  // namespace
