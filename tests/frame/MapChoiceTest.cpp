// Leaving maps out of the post in Post Contents, with real keys in the real
// window: Ctrl+I, the arrow keys, Space, Escape.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "PostContentsDialog.h"
#include "PostContentsDriving.h"
#include "PostLimitDialog.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "UserLanguage.h"

namespace {

namespace fs = std::filesystem;

const std::string kVin = fixtures::kVin;

std::string MapName(const std::string& address, bool measuringValues = false) {
    return (measuringValues ? "blockmap-" : "adpmap-") + address + "-" + kVin + ".csv";
}

// The post file without the block of one file: its name line to its "[/CODE]".
std::string WithoutBlock(const std::string& post, const std::string& name) {
    const std::size_t begin = post.find(name + "\r\n[CODE]\r\n");
    EXPECT_NE(begin, std::string::npos) << name;
    if (begin == std::string::npos) {
        return post;
    }
    const std::string close = "\r\n[/CODE]\r\n";
    const std::size_t end = post.find(close, begin) + close.size();
    return post.substr(0, begin) + post.substr(end);
}

// A car with three adaptation maps (01, 17, 19) and two block maps (01, 17).
class MapChoice : public ::testing::Test {
  protected:
    MapChoice() {
        for (const char* address : {"01", "17", "19"}) {
            logs.WriteBytes(MapName(address),
                            fixtures::JoinLines(fixtures::MapFileLines(address, 5)));
        }
        for (const char* address : {"01", "17"}) {
            logs.WriteBytes(MapName(address, true),
                            fixtures::JoinLines(fixtures::MapFileLines(address, 7)));
        }
        window.PickLogFile(log);
    }

    std::string PostFile() const { return ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"); }
    void ExpectClipboardIsThePostFile() const {
        EXPECT_EQ(AsSavedPost(ReadClipboardText()), PostFile());
    }
    std::string WriteLog(const std::string& name) const {
        return logs
            .WriteBytes(name, fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17", "19"})))
            .utf8_string();
    }
    ShownRows ToggleRow(unsigned row) const { return ToggleRowOfPostContents(window, row); }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    const wxString log = wxString::FromUTF8(WriteLog("scan.txt"));
};

TEST_F(MapChoice, AMapUncheckedByKeysIsLeftOutAndCheckedAgainPutBack) {
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!\n "));
    const std::string whole = PostFile();
    const wxString wholeClipboard = ReadClipboardText();

    ShownRows shown;
    WithPostContents(window, [&](wxCheckListBox& list) {
        ToggleWithSpace(list, 1);
        shown = RowsShown(list);
    });
    // Only the maps have check boxes; the scan log and the total are beside the list.
    ASSERT_EQ(shown.texts.size(), 3u);
    EXPECT_EQ(shown.checked, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(shown.scanLog.StartsWith("AutoScan: " + kVin + ": segment 1, ")) << shown.scanLog;
    EXPECT_EQ(shown.texts[1], wxString::FromUTF8(MapName("17")) + ": left out");
    EXPECT_TRUE(
        shown.texts[2].StartsWith(wxString::FromUTF8(MapName("19")) + ": segment 1, 9 lines"))
        << shown.texts[2];
    EXPECT_TRUE(shown.total.StartsWith("Total: 1 segment, 57 lines, ")) << shown.total;
    EXPECT_EQ(shown.saved, "Saved as " + logs.File("ChannelMapsPost.txt"));
    EXPECT_EQ(PostFile(), WithoutBlock(whole, MapName("17")));
    ExpectClipboardIsThePostFile();

    // A repeat press copies the post without the map.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox("Copy Successful", "57 Lines copied!"));
    ExpectClipboardIsThePostFile();

    shown = ToggleRow(1);
    EXPECT_EQ(shown.checked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PostFile(), whole) << "checked again, the map is back where it was";
    EXPECT_EQ(ReadClipboardText(), wholeClipboard);
}

// With a limit in characters a long map is divided into parts: one check
// box leaves out all of them, the segment list follows; with every map
// left out the post is the scan log alone.
TEST(MapChoiceOfADividedPost, ADividedMapGoesAsAWholeAndAllMapsCanGo) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "PostLimit: 2000 characters\r\n"};
    FrameUnderTest window;
    logs.WriteBytes(MapName("01"), fixtures::JoinLines(fixtures::MapFileLines("01", 120)));
    logs.WriteBytes(MapName("17"), fixtures::JoinLines(fixtures::MapFileLines("17", 5)));
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    const std::string whole = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    ASSERT_NE(whole.find(MapName("01") + " (continued)"), std::string::npos);

    ShownRows before;
    ShownRows after;
    WithPostContents(window, [&](wxCheckListBox& list) {
        before = RowsShown(list);
        ToggleWithSpace(list, 0);
        after = RowsShown(list);
    });
    // The map's parts on its one row, with one check box.
    ASSERT_EQ(before.texts.size(), 2u);
    EXPECT_TRUE(before.texts[0].StartsWith(wxString::FromUTF8(MapName("01")) + ": segments 2 to "))
        << before.texts[0];
    EXPECT_EQ(before.checked, (std::vector<bool>{true, true}));
    EXPECT_EQ(after.texts[0], wxString::FromUTF8(MapName("01")) + ": left out");
    ASSERT_EQ(after.texts.size(), 2u) << "the left-out map, map 17";
    const std::string without = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    EXPECT_EQ(without.find(MapName("01")), std::string::npos);
    EXPECT_NE(without.find(MapName("17") + "\r\n[CODE]"), std::string::npos);
    // The scan log and map 17 fit one segment: the list beside "Copy!" goes.
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
    EXPECT_EQ(AsSavedPost(ReadClipboardText()), without);

    // Map 17 too: the scan log alone.
    WithPostContents(window, [&](wxCheckListBox& list) { ToggleWithSpace(list, 1); });
    const std::string logAlone = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    EXPECT_EQ(logAlone, WithoutBlock(without, MapName("17")));
    EXPECT_TRUE(logAlone.rfind("AutoScan: " + kVin + "\r\n[CODE]\r\n", 0) == 0);
    EXPECT_EQ(AsSavedPost(ReadClipboardText()), logAlone);
    // A press with the same log and mode copies it again; hiding the
    // identifiers composes it again at once and says that both were left out.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
    wxTEST_DIALOG(
        window.ChooseSettingsItemByKeyboard('I', QuillaneFrame::ID_MENUITEM5),
        ExpectMessageHolding("Found 2 matching files!\n2 of them left out by your choice.\n "));
}

// The choice holds for the same scan log and mode, through repeat presses
// and a change of the limit, and the result box says it; another log or the
// other mode starts with every map in again.
TEST_F(MapChoice, HoldsForTheLogAndModeAndTheResultBoxSaysSo) {
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!\n "));
    const std::string whole = PostFile();
    ToggleRow(0);
    const std::string without01 = WithoutBlock(whole, MapName("01"));
    EXPECT_EQ(PostFile(), without01);

    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding(" Lines copied!"));
    // A change of limit composes anew at the next press, without the map.
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM3),
                  ChooseLimit("PostLimitphpBB"));
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox("Copy Successful",
                                   "Found 3 matching files!\n1 of them left out by your choice.\n"
                                   " 57 Lines copied"));
    EXPECT_EQ(PostFile(), without01);

    // The other mode: every block map; back to adaptations: every map again.
    window.ChooseMode(true);
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 2 matching files!\n "));
    window.ChooseMode(false);
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox("Copy Successful", "Found 3 matching files!\n 66 Lines copied"));
    EXPECT_EQ(PostFile(), whole);

    // Another log of the same car: every map in again.
    ToggleRow(0);
    ToggleRow(1);
    EXPECT_EQ(PostFile(), WithoutBlock(without01, MapName("17")));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
    window.PickLogFile(WriteLog("scan-again.txt"));
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox("Copy Successful", "Found 3 matching files!\n 66 Lines copied"));
    EXPECT_EQ(PostFile(), whole);
}

// The box's sentence in a language of three plural forms.
TEST_F(MapChoice, TheResultBoxCountsTheLeftOutMapsInTheUsersLanguage) {
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!\n "));
    ToggleRow(0);
    ToggleRow(1);
    UseLanguage("pl");
    // Polish says 2 and 5 in forms of their own.
    const wxString formOf2 =
        wxPLURAL("%d of them left out by your choice.", "%d of them left out by your choice.", 2);
    const wxString formOf5 =
        wxPLURAL("%d of them left out by your choice.", "%d of them left out by your choice.", 5);
    EXPECT_NE(formOf2, formOf5);
    const wxString sentence = wxString::Format(formOf2, 2);
    EXPECT_NE(sentence, "2 of them left out by your choice.");
    // The item composes the post again at once, and the box says it.
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM5),
                  ExpectMessageHolding(
                      wxString::Format(
                          wxPLURAL("Found %d matching files!", "Found %d matching files!", 3), 3) +
                      "\n" + sentence + "\n "));
    wxTranslations::Set(nullptr);
}

// Answers the one box that leaving a map out may show, while Post Contents
// is open, and says that it came.
class AnswerBoxWhileOpen : public wxModalDialogHook {
  public:
    AnswerBoxWhileOpen(wxString& caption, wxString& text) : m_caption(caption), m_text(text) {
        Register();
    }
    ~AnswerBoxWhileOpen() override { Unregister(); }
    AnswerBoxWhileOpen(const AnswerBoxWhileOpen&) = delete;
    AnswerBoxWhileOpen& operator=(const AnswerBoxWhileOpen&) = delete;

  protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr) {
            return wxID_NONE;
        }
        m_caption = box->GetCaption();
        m_text = box->GetMessage();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

  private:
    wxString& m_caption;
    wxString& m_text;
};

// The scan log names another car since the press: leaving a map out
// composes nothing and says so as a press does; the rows, the file and the
// clipboard stay as they were.
TEST_F(MapChoice, ALogThatNoLongerNamesTheCarComposesNothing) {
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!\n "));
    const std::string whole = PostFile();
    logs.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kOtherVin,
                                                                           {"01", "17", "19"})));
    ShownRows before;
    ShownRows after;
    wxString caption;
    wxString text;
    WithPostContents(window, [&](wxCheckListBox& list) {
        before = RowsShown(list);
        const AnswerBoxWhileOpen answer(caption, text);
        MoveTo(list, 0);
        PressKey(WXK_SPACE);
        EXPECT_TRUE(ProcessEventsUntil([&] { return !text.empty(); }, 5000)) << "no box";
        ProcessEventsUntil([&] { return list.IsChecked(0); }, 3000);
        after = RowsShown(list);
    });
    EXPECT_EQ(caption, "Copy Failed! - Error");
    EXPECT_EQ(text, "Could not validate VIN");
    EXPECT_EQ(after.texts, before.texts);
    EXPECT_EQ(after.checked, before.checked);
    EXPECT_EQ(PostFile(), whole);
    ExpectClipboardIsThePostFile();
}

}  // namespace
