// The forum post limit: the settings file's lines, the dialog used for real
// with the keyboard, and a press divided by characters in the window.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "ClipboardTesting.h"
#include "ForumEngines.h"
#include "FrameTesting.h"
#include "PostLimitDialog.h"
#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

// Dereferences the result unchecked, so it is for counts known to be valid; the tests pass values
// from 1000 to 1000000, the range the settings cases below accept.
PostLimit Characters(long count) {
    return *PostLimit::Characters(count);
}

// Each case puts one line after a good folder line and expects one of three outcomes: a valid
// limit is read and rewritten in its plain form, a malformed value gives the default limit but its
// line is kept word for word, and a line whose key is not recognised disappears. The key needs
// white space or the end of the line after its colon, and both key and unit are case-sensitive.
TEST(SettingsFile, PostLimitLines) {
    const wxString folderLine = "LogDirectory: " + Native("/logs/");
    const struct {
        const char* line;
        PostLimit limit;
        bool keptAsItIs;  // otherwise written as the limit says
    } cases[] = {
        {"PostLimit: 60000 characters", Characters(60000), false},
        {"PostLimit: 1000 characters", Characters(1000), false},
        {"PostLimit: 1000000 characters", Characters(1000000), false},
        {" \tPostLimit:   20000 \t characters  ", Characters(20000), false},
        {"PostLimit: 10000 lines", PostLimit::Lines(), false},  // the default, not written
        {"PostLimit:", PostLimit::Lines(), true},
        {"PostLimit: ", PostLimit::Lines(), true},
        {"PostLimit: 999 characters", PostLimit::Lines(), true},
        {"PostLimit: 1000001 characters", PostLimit::Lines(), true},
        {"PostLimit: 60000", PostLimit::Lines(), true},
        {"PostLimit: 60000 bytes", PostLimit::Lines(), true},
        {"PostLimit: 60000 Characters", PostLimit::Lines(), true},
        {"PostLimit: 5000 lines", PostLimit::Lines(), true},
        {"PostLimit: 60,000 characters", PostLimit::Lines(), true},
        {"PostLimit: +60000 characters", PostLimit::Lines(), true},
        {"PostLimit: -60000 characters", PostLimit::Lines(), true},
        {"PostLimit: 0x10000 characters", PostLimit::Lines(), true},
        {"PostLimit: 60000 characters please", PostLimit::Lines(), true},
        {"PostLimit:60000 characters", PostLimit::Lines(), false},  // not the key: dropped
        {"postlimit: 60000 characters", PostLimit::Lines(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Settings settings = Settings::FromLines({folderLine, c.line});
        EXPECT_EQ(settings.LogFolder(), Native("/logs/"));
        EXPECT_EQ(settings.GetPostLimit(), c.limit);
        // The expected file is built beside the parsed one: the folder line first, then at most
        // one limit line.
        std::vector<wxString> written{folderLine};
        if (c.keptAsItIs) {
            written.emplace_back(c.line);
        } else if (!c.limit.InLines()) {
            // The line is rebuilt from the value rather than copied, so stray white space goes: "
            // \tPostLimit:   20000 \t characters  " comes back as "PostLimit: 20000 characters".
            written.push_back("PostLimit: " + Settings::FormatPostLimit(c.limit));
        }
        // Comparing the whole list also catches a line that should have been dropped, or a default
        // limit written out when it should not be.
        EXPECT_EQ(settings.Lines(), written);
    }
}

TEST(SettingsFile, FolderFirstLimitAnywhereTheFirstLimitCounts) {
    // An older copy's file of one line: the folder, the default limit, and
    // written back byte for byte.
    const Settings older = Settings::FromLines({"LogDirectory: " + Native("/logs/")});
    EXPECT_EQ(older.LogFolder(), Native("/logs/"));
    EXPECT_EQ(older.GetPostLimit(), PostLimit::Lines());
    EXPECT_EQ(older.Lines(), std::vector<wxString>{"LogDirectory: " + Native("/logs/")});

    // Doubled: the first one counts, and only it is written again.
    const Settings doubled =
        Settings::FromLines({"LogDirectory: " + Native("/a/"), "PostLimit: 32000 characters",
                             "other words", "PostLimit: 65535 characters"});
    EXPECT_EQ(doubled.GetPostLimit(), Characters(32000));
    // Four lines go in and two come out, the folder and the limit of 32000; "other words" and the
    // second limit are not kept.
    EXPECT_EQ(doubled.Lines().size(), 2u);
    const Settings malformedFirst = Settings::FromLines(
        {"LogDirectory: " + Native("/a/"), "PostLimit: lots", "PostLimit: 65535 characters"});
    // A malformed line still counts as the first one, so the valid 65535 after it is not used in
    // its place.
    EXPECT_EQ(malformedFirst.GetPostLimit(), PostLimit::Lines());

    // The limit on the first line: no folder, but the limit.
    const Settings limitFirst = Settings::FromLines({"PostLimit: 20000 characters"});
    // A missing folder is reported as nullopt, not as an empty path, and does not stop the limit
    // from being read.
    EXPECT_EQ(limitFirst.LogFolder(), std::nullopt);
    EXPECT_EQ(limitFirst.GetPostLimit(), Characters(20000));

    // A malformed line stays until a limit is chosen.
    Settings kept = Settings::FromLines({"LogDirectory: " + Native("/a/"), "PostLimit: lots"});
    // Setting the folder replaces that line alone; the limit line that could not be read survives
    // the change.
    kept.SetLogFolder(Native("/b/"));
    EXPECT_EQ(kept.Lines(),
              (std::vector<wxString>{"LogDirectory: " + Native("/b/"), "PostLimit: lots"}));
    // Choosing the default is still a choice: it clears the malformed line, and as the default is
    // not written, the folder line is all that remains.
    kept.SetPostLimit(PostLimit::Lines());
    EXPECT_EQ(kept.Lines(), std::vector<wxString>{"LogDirectory: " + Native("/b/")});
}

// Hiding is on for the exact lower-case value yes, with white space after the colon and optionally
// around the line. As with the limit, the first such line decides: no then yes stays off, yes then
// no stays on. The limit is checked in each case too, to show that the two settings do not disturb
// each other in either order.
TEST(SettingsFile, HideIdentifiersLinesInAnyOrderDoubledOrMalformed) {
    const wxString folderLine = "LogDirectory: " + Native("/logs/");
    const struct {
        std::vector<wxString> lines;
        bool hidden;
        PostLimit limit;
    } cases[] = {
        {{folderLine, "HideIdentifiers: yes"}, true, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers: yes", "PostLimit: 20000 characters"},
         true,
         Characters(20000)},
        {{folderLine, "PostLimit: 20000 characters", "  HideIdentifiers:\tyes  "},
         true,
         Characters(20000)},
        {{folderLine, "HideIdentifiers: no"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers: Yes"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers:"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers: yes please"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers:yes"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers: no", "HideIdentifiers: yes"}, false, PostLimit::Lines()},
        {{folderLine, "HideIdentifiers: yes", "HideIdentifiers: no"}, true, PostLimit::Lines()},
        {{folderLine}, false, PostLimit::Lines()},
    };
    for (const auto& c : cases) {
        const Settings settings = Settings::FromLines(c.lines);
        // The last line is printed on failure because the first is the same folder line in every
        // case and would not tell the cases apart.
        EXPECT_EQ(settings.HidesIdentifiers(), c.hidden) << c.lines.back();
        EXPECT_EQ(settings.GetPostLimit(), c.limit) << c.lines.back();
        // Written after the limit, only while it is on.
        std::vector<wxString> written{folderLine};
        if (!c.limit.InLines()) {
            written.push_back("PostLimit: " + Settings::FormatPostLimit(c.limit));
        }
        if (c.hidden) {
            written.emplace_back("HideIdentifiers: yes");
        }
        // Unlike a malformed limit, a hiding line with any value but yes is not kept:
        // "HideIdentifiers: Yes" reads as off and is gone from the written lines.
        EXPECT_EQ(settings.Lines(), written) << c.lines.back();
    }
}

// The three inputs differ in their bytes but not in meaning: a byte order mark with CRLF, bare CR,
// and LF with no line end after the last line. Loading must treat them alike, and saving must
// bring them all to one form.
TEST(SettingsFile, ReadWithAByteOrderMarkOrCarriageReturnsAndWrittenWhole) {
    const TempFolder folder;
    const std::string logs = Native("/logs/");
    for (const std::string& bytes :
         {"\xEF\xBB\xBFLogDirectory: " + logs + "\r\nPostLimit: 20000 characters\r\n",
          "LogDirectory: " + logs + "\rPostLimit: 20000 characters\r",
          "LogDirectory: " + logs + "\nPostLimit: 20000 characters"}) {
        // Every pass reuses the same file name, so each input replaces what the previous pass
        // saved.
        const wxString path = folder.WriteBytes("tovrisk.txt", bytes);
        const Settings settings = Settings::Load(path);
        EXPECT_EQ(settings.LogFolder(), wxString::FromUTF8(logs));
        EXPECT_EQ(settings.GetPostLimit(), Characters(20000)) << bytes;
        // A failed save ends the test here, as the file would still hold the input bytes and the
        // comparison below would mislead.
        ASSERT_TRUE(settings.Save(path).written);
        // The saved form has no byte order mark, and CRLF follows every line including the last,
        // whichever line ends were read.
        EXPECT_EQ(ReadFileBytes(path),
                  "LogDirectory: " + logs + "\r\nPostLimit: 20000 characters\r\n");
    }
    // A file that does not exist loads as empty settings: no folder and the default limit.
    const Settings missing = Settings::Load(folder.File("none.txt"));
    EXPECT_EQ(missing.LogFolder(), std::nullopt);
    EXPECT_EQ(missing.GetPostLimit(), PostLimit::Lines());
}

// Answers the Forum Post Limit dialog: checks which choice it shows, acts on
// it as the user would, and closes it with OK (the dialog taking the choice
// as its own OK button does) or Cancel.
class ExpectPostLimitDialog : public wxExpectModalBase<PostLimitDialog, ExpectPostLimitDialog> {
  public:
    // The shown text is the label of the radio button expected to be selected on opening, not its
    // window name; the action then runs on the live dialog, and the result is handed back as the
    // dialog's own.
    ExpectPostLimitDialog(wxString shown, std::function<void(PostLimitDialog&)> act, int result)
        : m_shown(std::move(shown)), m_act(std::move(act)), m_result(result) {}

  protected:
    // Called by the wxTEST_DIALOG hook in place of the modal loop, so no button is pressed and the
    // returned value becomes the result of ShowModal. That is why the controls must be transferred
    // by hand for OK, while for Cancel they are left unread.
    int OnInvoked(PostLimitDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "Forum Post Limit");
        EXPECT_EQ(SelectedChoice(*dialog), m_shown);
        m_act(*dialog);
        if (m_result == wxID_OK) {
            EXPECT_TRUE(dialog->TransferDataFromWindow());
        }
        return m_result;
    }
    wxString GetDefaultDescription() const override { return "the Forum Post Limit dialog"; }

  private:
    // Looks at direct children only, so the radio buttons must sit on the dialog itself and not on
    // a panel inside it. With none selected it returns "none", which gives a readable mismatch
    // against the expected label.
    static wxString SelectedChoice(const PostLimitDialog& dialog) {
        for (const wxWindow* child : dialog.GetChildren()) {
            const auto* radio = dynamic_cast<const wxRadioButton*>(child);
            if (radio != nullptr && radio->GetValue()) {
                return radio->GetLabel();
            }
        }
        return "none";
    }
    wxString m_shown;
    std::function<void(PostLimitDialog&)> m_act;
    int m_result;
};

// Finds a control by its window name, which stays the same when a label is reworded. A control of
// another type fails the cast and is reported by name like a missing one. The const_cast is needed
// because FindWindowByName takes a non-const parent.
template <typename Control>
Control& ChildNamed(const wxWindow& parent, const wxString& name) {
    auto* control =
        dynamic_cast<Control*>(wxWindow::FindWindowByName(name, const_cast<wxWindow*>(&parent)));
    EXPECT_NE(control, nullptr) << name;
    return *control;
}

// SetValue on a wxRadioButton sends no wxEVT_RADIOBUTTON, so what these tests see saved has to
// come from the state of the controls when the dialog's data is transferred, not from a click
// handler.
void Choose(PostLimitDialog& dialog, const wxString& radioName) {
    ChildNamed<wxRadioButton>(dialog, radioName).SetValue(true);
}

// The order of the members matters: the settings file's content is made from the log folder's
// path, and the frame reads that file as it starts, so folder, file and window must be built in
// this order. They are destroyed in reverse, the window first.
class ForumPostLimit : public ::testing::Test {
  protected:
    // Settings > Forum Post Limit... by the keyboard: Alt+S, then F once the
    // menu is open (on Windows an open menu runs a loop of its own, in which
    // the timer still fires). Returns once the item's command has run.
    void OpenFromTheMenuByKeyboard() const {
        window.ChooseSettingsItemByKeyboard('F', QuillaneFrame::ID_MENUITEM3);
    }
    // Gives the whole content the settings file should have: the folder line, then the given
    // lines, which must bring their own CRLF. With no argument it stands for the default limit.
    // Inside this fixture the name hides the Settings class.
    std::string Settings(const std::string& limitLine = std::string()) const {
        return SettingsLineFor(logs.Folder()) + limitLine;
    }

    TempFolder logs;
    TempFolder otherLogs;
    SettingsFileBesideExecutable settings{Settings("PostLimit: 20000 characters\r\n")};
    FrameUnderTest window;
};

TEST_F(ForumPostLimit, ChosenByKeyboardFromTheMenuAndSavedWithTheFolder) {
    // The dialog shows the limit in force; a preset chosen is saved after the folder.
    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectPostLimitDialog(
                      "SMF: 20000 characters",
                      [](PostLimitDialog& dialog) { Choose(dialog, "PostLimitphpBB"); }, wxID_OK));
    EXPECT_EQ(settings.Content(), Settings("PostLimit: 60000 characters\r\n"));

    // A typed number, then back to the default, which is not written.
    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectPostLimitDialog(
                      "phpBB: 60000 characters",
                      [](PostLimitDialog& dialog) {
                          // No radio button is chosen here. SetValue on a text control sends
                          // wxEVT_TEXT just as typing does, and the number takes effect through
                          // that: the next opening shows "Another number of characters:" as
                          // selected.
                          ChildNamed<wxTextCtrl>(dialog, "PostLimitNumber").SetValue("25000");
                      },
                      wxID_OK));
    EXPECT_EQ(settings.Content(), Settings("PostLimit: 25000 characters\r\n"));
    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectPostLimitDialog(
                      "Another number of characters:",
                      [](PostLimitDialog& dialog) { Choose(dialog, "PostLimitLines"); }, wxID_OK));
    // Going back to the default removes the limit line altogether, leaving the folder line alone.
    EXPECT_EQ(settings.Content(), Settings());

    // Cancel changes nothing.
    wxTEST_DIALOG(
        OpenFromTheMenuByKeyboard(),
        ExpectPostLimitDialog(
            "10000 lines", [](PostLimitDialog& dialog) { Choose(dialog, "PostLimitMyBB"); },
            wxID_CANCEL));
    EXPECT_EQ(settings.Content(), Settings());
}

// A board sets its limit and its format together; a typed number takes the
// format chosen beside it; 10000 lines means BBCode again. The next press
// composes in the format chosen.
TEST_F(ForumPostLimit, ABoardSetsItsLimitAndFormatAndThePressFollows) {
    wxTEST_DIALOG(
        OpenFromTheMenuByKeyboard(),
        ExpectPostLimitDialog(
            "SMF: 20000 characters",
            [](PostLimitDialog& dialog) { Choose(dialog, "PostLimitDiscord"); }, wxID_OK));
    EXPECT_EQ(settings.Content(),
              Settings("PostLimit: 2000 characters\r\nPostFormat: markdown\r\n"));
    // The map file carries the same identifier as the scan log written next, and the address 01
    // that the log lists, so the press has a file to match.
    logs.WriteBytes("adpmap-01-" + std::string(fixtures::kVin) + ".csv",
                    fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kVin, {"01"}))));
    // Both message boxes are optional because this test judges the clipboard, not which messages
    // appear on the way.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 1 matching files!").Optional(),
                  ExpectMessageHolding("Lines copied").Optional());
    const wxString pasted = ReadClipboardText();
    // The file name must be followed directly by the line that opens the fence, which shows that
    // the press used the format saved a moment ago without a restart.
    EXPECT_TRUE(pasted.Contains("adpmap-01-" + std::string(fixtures::kVin) + ".csv\n```\n"))
        << pasted;
    EXPECT_FALSE(pasted.Contains("[CODE]")) << pasted;

    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectPostLimitDialog(
                      "Discord: 2000 characters, Markdown, fenced",
                      [](PostLimitDialog& dialog) {
                          ChildNamed<wxTextCtrl>(dialog, "PostLimitNumber").SetValue("25000");
                          // The format is set by its position in the list; position 2 is the one
                          // saved as markdown-indented.
                          ChildNamed<wxChoice>(dialog, "PostLimitFormat").SetSelection(2);
                      },
                      wxID_OK));
    EXPECT_EQ(settings.Content(),
              Settings("PostLimit: 25000 characters\r\nPostFormat: markdown-indented\r\n"));
    wxTEST_DIALOG(OpenFromTheMenuByKeyboard(),
                  ExpectPostLimitDialog(
                      "Another number of characters:",
                      [](PostLimitDialog& dialog) {
                          // The format must come back from the settings along with the number,
                          // otherwise confirming the dialog again would silently change it.
                          EXPECT_EQ(ChildNamed<wxChoice>(dialog, "PostLimitFormat").GetSelection(),
                                    2);
                          Choose(dialog, "PostLimitLines");
                      },
                      wxID_OK));
    // Choosing lines drops the format line as well as the limit line, so a format is not left
    // behind without its limit.
    EXPECT_EQ(settings.Content(), Settings());
}

TEST_F(ForumPostLimit, HidingIsRememberedAcrossAStartAndAFolderChoice) {
    EXPECT_FALSE(window.Frame().GetMenuBar()->IsChecked(QuillaneFrame::ID_MENUITEM5));
    wxCommandEvent toggle(wxEVT_MENU, QuillaneFrame::ID_MENUITEM5);
    // A user's click on a check item sets its mark and then sends the event, but wxMenuBar::Check
    // sends none. Both halves are therefore done by hand, with the event's int set to 1 for
    // checked.
    toggle.SetInt(1);
    window.Frame().GetMenuBar()->Check(QuillaneFrame::ID_MENUITEM5, true);
    window.Frame().ProcessWindowEvent(toggle);
    EXPECT_EQ(settings.Content(),
              Settings("PostLimit: 20000 characters\r\nHideIdentifiers: yes\r\n"));
    {
        // A second frame stands in for a restart: it reads the file the first one has just
        // written. The block destroys it before the folder is chosen in the first window.
        FrameUnderTest restarted;
        EXPECT_TRUE(restarted.Frame().GetMenuBar()->IsChecked(QuillaneFrame::ID_MENUITEM5));
    }
    // The folder dialog is answered with the path cut before its last separator, while the
    // settings are expected to hold the folder as Folder() gives it.
    wxTEST_DIALOG(
        window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
        ExpectMessageBox("Configuration", "Please select the location of the saved Map files."),
        ExpectDirDialog(otherLogs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    // Choosing a folder rewrites the file, and both other settings must survive it in their fixed
    // order, the limit before the hiding line.
    EXPECT_EQ(settings.Content(), SettingsLineFor(otherLogs.Folder()) +
                                      "PostLimit: 20000 characters\r\nHideIdentifiers: yes\r\n");
}

TEST_F(ForumPostLimit, ChoosingAFolderKeepsTheLimit) {
    wxTEST_DIALOG(
        window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
        ExpectMessageBox("Configuration", "Please select the location of the saved Map files."),
        ExpectDirDialog(otherLogs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(settings.Content(),
              SettingsLineFor(otherLogs.Folder()) + "PostLimit: 20000 characters\r\n");
}

// Runs the dialog in its real modal loop with simulated keys. Each step pairs an action with a
// condition that shows it has taken effect, because key events arrive asynchronously and the next
// key could otherwise reach the dialog too early.
TEST(PostLimitDialogKeys, ATypedNumberIsTakenWithEnterAndAWrongOneRefused) {
    wxFrame parent(nullptr, wxID_ANY, "parent");
    parent.Show();
    PostLimitDialog dialog(&parent, PostLimit::Lines());
    const auto& message = ChildNamed<wxStaticText>(dialog, "PostLimitMessage");
    auto& field = ChildNamed<wxTextCtrl>(dialog, "PostLimitNumber");
    const auto& other = ChildNamed<wxRadioButton>(dialog, "PostLimitOther");
    const int result = RunWithKeys(
        dialog,
        {{[] { SendKey(WXK_TAB); }, [&] { return field.HasFocus(); }},  // from the choices
         {[] { wxUIActionSimulator().Text("999"); }, [&] { return field.GetValue() == "999"; }},
         {[] { SendKey(WXK_RETURN); }, [&] { return !message.GetLabel().empty(); }},
         {[&] {
              // 999 is one below the smallest limit, so Enter must give the message and leave the
              // dialog open instead of closing it.
              EXPECT_EQ(message.GetLabel(),
                        "Please type a whole number of characters from 1000 to 1000000.");
              EXPECT_TRUE(dialog.IsShown());
              EXPECT_TRUE(other.GetValue()) << "typing chose the number";
              // One Backspace for each digit of 999; without an empty field the next number would
              // be added to the old digits.
              for (int n = 0; n < 3; ++n) {
                  SendKey(WXK_BACK);
              }
          },
          [&] { return field.GetValue().empty(); }},
         {[] { wxUIActionSimulator().Text("25000"); }, [&] { return field.GetValue() == "25000"; }},
         {[] { SendKey(WXK_RETURN); }}});
    EXPECT_EQ(result, wxID_OK) << field.GetValue();
    // The limit is read after the modal loop has ended, so it is the value Enter accepted and not
    // just the text in the field.
    EXPECT_EQ(dialog.Limit(), Characters(25000));
}

TEST(PostLimitDialogKeys, ArrowsChooseAPresetEnterTakesItEscapeCancels) {
    wxFrame parent(nullptr, wxID_ANY, "parent");
    parent.Show();
    // Each closing key gets a dialog of its own, so the choice made in the first pass cannot carry
    // over into the second.
    for (const int closing : {WXK_ESCAPE, WXK_RETURN}) {
        // The dialog opens on the 20000 preset, and one press of Down must land on the next radio
        // button, which stands for 32000.
        PostLimitDialog dialog(&parent, Characters(20000));
        const auto& discourse = ChildNamed<wxRadioButton>(dialog, "PostLimitDiscourse");
        const int result =
            RunWithKeys(dialog, {{[] { SendKey(WXK_DOWN); }, [&] { return discourse.HasFocus(); }},
#ifdef __WINDOWS__
                                 // Under Wine the arrow moves the focus only; Space selects.
                                 {[] { SendKey(WXK_SPACE); }, [&] { return discourse.GetValue(); }},
#endif
                                 {[closing] { SendKey(closing); }}});
        if (closing == WXK_ESCAPE) {
            // The preset had already been selected when Escape was sent, so this shows that a
            // selection alone does not confirm the dialog.
            EXPECT_EQ(result, wxID_CANCEL);
        } else {
            EXPECT_EQ(result, wxID_OK);
            EXPECT_EQ(dialog.Limit(), Characters(32000));
        }
    }
}

// The sample folder's car, its block map grown past 10000 characters, with
// PostLimit: 10000 characters: every segment copied from the list reaches
// the clipboard within the limit as each engine counts it.
class ForumPostLimitPress : public ::testing::Test {
  protected:
    // Works on a copy of the sample logs, since the block map is altered here and a press writes
    // its post into the log folder. The body runs after all members are built, so the files arrive
    // when the window is already open; the test must pick its log only afterwards.
    ForumPostLimitPress() {
        for (const auto& entry : fs::directory_iterator(TOVRISK_EXAMPLE_LOGS)) {
            fs::copy_file(entry.path(), logs.Path() / entry.path().filename());
        }
        std::string grown = ReadFileBytes(logs.Path() / "blockmap-01-WVWZZZ1KZAW000123-CBD.csv");
        for (int row = 0; row < 600; ++row) {
            // A row is 37 characters plus the digits of its number, without the line end. Rows 0
            // to 599 have 1690 digits in all, so they add 600 * 37 + 1690 = 23890 characters, more
            // than two segments of 10000 can hold. The quotes, angle brackets and ampersand matter
            // too: they grow when escaped for HTML, so engines can count the same row differently.
            grown += "Group " + std::to_string(row) + ";820 /min;\"91.0 C\";<4.2 ms>;A&B\r\n";
        }
        logs.WriteBytes("blockmap-01-WVWZZZ1KZAW000123-CBD.csv", grown);
    }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "PostLimit: 10000 characters\r\n"};
    FrameUnderTest window;
};

TEST_F(ForumPostLimitPress, EverySegmentOnTheClipboardIsWithinTheLimit) {
    window.PickLogFile(logs.File("Log-WVWZZZ1KZAW000123-148210km-92094mi.txt"));
    window.ChooseMode(true);
    // The first press reports the division and also copies segment 1, so two messages are
    // expected, in this order.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("Successfully copied from segment: 1."));
    wxChoice* list = window.SegmentSelector();
    // The loop below depends on the list, so a hidden or too short one ends the test here instead
    // of letting it pass over too few segments.
    ASSERT_TRUE(list->IsShown());
    ASSERT_GE(list->GetCount(), 3u);

    wxString joined;
    for (unsigned n = 0; n < list->GetCount(); ++n) {
        // List positions start at 0 but the messages count segments from 1, hence n + 1 in the
        // expected text.
        list->SetSelection(static_cast<int>(n));
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding(wxString::Format(
                                              "Successfully copied from segment: %u.", n + 1)));
        const wxString text = ReadClipboardText();
        // Each segment is measured from what the clipboard really holds, once for each way of
        // counting, and the strictest of them must still stay within 10000.
        for (const auto& measure : forum_engines::MeasuresOf(text.utf8_string())) {
            EXPECT_LE(measure.length, 10000u) << measure.engine << ", segment " << n + 1;
        }
        joined += text;
    }
    // The post file holds the whole post with CRLF line ends, so the carriage returns are removed
    // before comparing. Equality with the joined segments proves that dividing loses nothing,
    // repeats nothing and adds nothing that the file does not also have.
    std::string post = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    post.erase(std::remove(post.begin(), post.end(), '\r'), post.end());
    EXPECT_EQ(joined.utf8_string(), post);
    // A block map cut by a division must start again under its own name with a newly opened code
    // block, so that each segment can stand as a post by itself.
    EXPECT_NE(post.find("blockmap-01-WVWZZZ1KZAW000123-CBD.csv (continued)\n[CODE]\n"),
              std::string::npos);

    // Back to the line limit: the next press, with the same log and mode,
    // composes anew, and the post fits one segment.
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM3),
                  ExpectPostLimitDialog(
                      "vBulletin: 10000 characters",
                      [](PostLimitDialog& dialog) { Choose(dialog, "PostLimitLines"); }, wxID_OK));
    // Only one message is expected now: the press reports the files it found and says nothing
    // about a division.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 4 matching files!\n "));
    // With a single segment there is nothing to choose from, so the list left by the divided post
    // must be hidden again.
    EXPECT_FALSE(list->IsShown());
}

}  // namespace
