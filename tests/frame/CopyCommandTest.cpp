/*
 * Presses Copy! in a window built for the test and checks the result boxes, the clipboard, the
 * segment selector and the post file. A test writes a scan log and maps into a temporary folder,
 * picks the log and presses. The press that composes a post reports how many files matched; a
 * repeat with log and mode unchanged copies the kept post and reports lines only, so the wording
 * tells which path ran. Line counts are content plus four lines a block: a log of 4 lines and a
 * map of 5 give (4 + 4) + (5 + 4) = 17.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/filepicker.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <filesystem>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "Languages.h"
#include "LogCapture.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "UserLanguage.h"

namespace fs = std::filesystem;

namespace {

const std::string kVin = fixtures::kVin;
// Titles of the result box. The box of a divided post's first press has a title of its own,
// spelled out where it is expected.
const wxString kFailed = "Copy Failed! - Error";
const wxString kSuccess = "Copy Successful";

// The assertion is fatal only to this helper: when the clipboard cannot be opened it returns early
// and the calling test runs on.
void PutOnClipboard(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

// Answers the toolkit's error dialog, the one that shows logged errors.
class ExpectErrorDialog : public wxExpectModalBase<wxDialog, ExpectErrorDialog> {
  protected:
    // The returned id becomes the result of ShowModal, so the dialog closes as if OK had been
    // pressed and the test does not hang on it.
    int OnInvoked(wxDialog* dialog) const override {
        EXPECT_TRUE(dialog->GetTitle().EndsWith("Error")) << dialog->GetTitle();
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the error dialog"; }
};

// Googletest builds a new fixture for each test, so files, settings and window start afresh. The
// system clipboard is shared and keeps what an earlier test left; a test that must show it
// unchanged puts its own text there first.
class CopyCommand : public ::testing::Test {
  protected:
    wxString WriteLog(const std::string& name, const std::vector<std::string>& lines) {
        return logs.WriteBytes(name, fixtures::JoinLines(lines));
    }
    // A scan log of exactly four lines naming the VIN and two addresses.
    wxString WriteShortLog() {
        return WriteLog("scan.txt", {"Tuesday,15,December,2026,14:02:11", "VIN: " + kVin,
                                     "Address 01: Engine", "Address 17: Instruments"});
    }
    // Only the name decides which car and address the map counts for in these tests; the content
    // is generated for address 01 whatever the name says.
    void WriteMap(const std::string& name, int lines) {
        logs.WriteBytes(name, fixtures::JoinLines(fixtures::MapFileLines("01", lines)));
    }
    // Each item is followed by a space, the last one too, so three segments read "1 2 3 ".
    wxString SelectorItems() const {
        wxString items;
        for (unsigned n = 0; n < window.SegmentSelector()->GetCount(); ++n) {
            items += window.SegmentSelector()->GetString(n) + " ";
        }
        return items;
    }

    // The order of these members matters: the settings line needs the folder's path, and the
    // window looks up its log folder while it is constructed. They are destroyed in reverse, the
    // window first.
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
};

TEST_F(CopyCommand, DroppedLogFileIsTakenAsIfPicked) {
    const wxString log = WriteShortLog();
    WriteMap("adpmap-01-" + kVin + ".csv", 5);
    // This log names no VIN, so a press that took it instead of the first file would fail.
    const wxString other = WriteLog("other.txt", {"date", "no vin"});
    for (const char* where : {"ID_PANEL1", "ID_FILEPICKERCTRL1"}) {
        // Clears the path left by the previous round, so that the empty path checked below shows
        // that the refused drops set nothing.
        window.PickLogFile(wxString());
        wxWindow* target = window.Control(where);
        if (wxString(where) == "ID_FILEPICKERCTRL1") {
            // The picker is a composite control; its inner text field is the part that carries the
            // drop target.
            target = dynamic_cast<wxFilePickerCtrl*>(target)->GetTextCtrl();
        }
        auto* drop = dynamic_cast<wxFileDropTarget*>(target->GetDropTarget());
        ASSERT_NE(drop, nullptr) << where;

        wxArrayString ignored;
        ignored.Add(logs.Folder());  // a folder
        EXPECT_FALSE(drop->OnDropFiles(10, 10, ignored));
        ignored[0] = logs.File("missing.txt");
        EXPECT_FALSE(drop->OnDropFiles(10, 10, ignored));
        EXPECT_EQ(window.LogFilePath(), "");

        wxArrayString files;
        files.Add(log);
        files.Add(other);  // several: the first counts
        EXPECT_TRUE(drop->OnDropFiles(10, 10, files));
        EXPECT_EQ(window.LogFilePath(), log);
        // The second drop brings the same path: that press copies the post again.
        const wxString report = wxString(where) == "ID_PANEL1"
                                    ? "Found 1 matching files!\n 17 Lines copied"
                                    : "17 Lines copied!";
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kSuccess, report));
    }
}

// In every language the result box speaks it, with its plural forms, and
// the post on the clipboard and in the file is the English one byte for byte.
TEST_F(CopyCommand, ReportsInEachLanguageAndCopiesTheSamePost) {
    // The post holds 4 + 4 lines for the log, 21 + 4 and 20 + 4 for the maps: 57 in all.
    const std::string logText =
        fixtures::JoinLines({"Tuesday,15,December,2026,14:02:11", "VIN: " + kVin,
                             "Address 01: Engine", "Address 17: Instruments"});
    // Two copies of the log: a press of the other one composes anew.
    const wxString logCopies[] = {logs.WriteBytes("scan-a.txt", logText),
                                  logs.WriteBytes("scan-b.txt", logText)};
    WriteMap("adpmap-01-" + kVin + ".csv", 21);
    WriteMap("17-" + kVin + "-Instruments.PLA", 20);
    window.PickLogFile(logCopies[0]);
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox(kSuccess, "Found 2 matching files!\n 57 Lines copied"));
    const wxString englishClipboard = ReadClipboardText();
    const std::string englishFile = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");

    // Starts at 1 because the English press used copy 0. The languages then alternate between
    // copies 1 and 0, so no two presses in a row have the same path; a repeat would report only
    // the lines, without the files found.
    int press = 1;
    for (const std::string& language : TranslatedLanguages()) {
        UseLanguage(language);
        // The expected text is looked up in the catalogue now in use, with 2 and 57 choosing the
        // plural forms, so no translation is written out here.
        const wxString report =
            wxString::Format(wxPLURAL("Found %d matching files!", "Found %d matching files!", 2),
                             2) +
            "\n " + wxString::Format(wxPLURAL("%d Lines copied", "%d Lines copied", 57), 57);
        // Without this check a missing catalogue would go unnoticed: both the expected and the
        // shown text would fall back to English and match.
        EXPECT_FALSE(report.StartsWith("Found")) << language << ": " << report;
        window.PickLogFile(logCopies[press++ % 2]);
        wxTEST_DIALOG(window.PressCopy(),
                      ExpectMessageBox(wxGetTranslation("Copy Successful"), report));
        EXPECT_EQ(ReadClipboardText(), englishClipboard) << language;
        EXPECT_EQ(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"), englishFile) << language;
    }
    // Drops the last catalogue, which is global to the process; later tests expect English texts.
    wxTranslations::Set(nullptr);
}

TEST_F(CopyCommand, WithoutAPickedFileTheVinCannotBeValidated) {
    // A known text that must still be there at the end: a failed press leaves the clipboard alone.
    PutOnClipboard("before");
    for (int press = 0; press < 2; ++press) {  // the second press composes again
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kFailed, "Could not validate VIN"));
    }
    EXPECT_EQ(ReadClipboardText(), "before");
}

TEST_F(CopyCommand, NoMapOfTheCarEndsThePress) {
    window.PickLogFile(WriteShortLog());
    // The folder does hold a map for address 01, but its name carries another car's VIN, so it
    // does not count as a match.
    WriteMap("adpmap-01-" + std::string(fixtures::kOtherVin) + ".csv", 5);
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox(kFailed, "No files with matching VIN found!"));
    EXPECT_FALSE(fs::exists(logs.Path() / "ChannelMapsPost.txt"));
}

TEST_F(CopyCommand, UndividedPostIsReportedAndCopiedAgainWithoutReading) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + ".csv", 21);
    WriteMap("17-" + kVin + "-Instruments.PLA", 20);
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox(kSuccess, "Found 2 matching files!\n 57 Lines copied"));
    const wxString post = ReadClipboardText();
    EXPECT_TRUE(post.StartsWith("AutoScan: " + kVin + "\n[CODE]\n"));
    // The number in the report is the number of line ends in the copied text.
    EXPECT_EQ(post.Freq('\n'), 57u);
    EXPECT_FALSE(window.SegmentSelector()->IsShown());

    fs::remove_all(logs.Path());  // a repeat reads no file
    // Overwrites the first copy, so finding the post again proves that the second press really
    // copied it.
    PutOnClipboard("something else");
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kSuccess, "57 Lines copied!"));
    EXPECT_EQ(ReadClipboardText(), post);
}

TEST_F(CopyCommand, DividedPostFillsTheSelectorAndCopiesTheChosenSegment) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + "-a.csv", 10000);
    WriteMap("01-" + kVin + "-b.PLA", 10000);
    WriteMap("adpmap-17-" + kVin + ".csv", 300);
    // Hidden beforehand, so that only the press can account for the selector being shown
    // afterwards.
    window.SegmentSelector()->Show(false);
    // Two boxes are expected in this order: the notice of the division, then the result. The
    // segments hold (4 + 4) + (10000 + 4) = 10012, 10000 + 4 = 10004 and 300 + 4 = 304 lines; only
    // the first is copied now.
    wxTEST_DIALOG(
        window.PressCopy(),
        ExpectMessageBox("Copy Successful! - Segmented",
                         "The copy is too large for a forum post and has been divided.\n"
                         "The first portion has been copied to the clipboard.\n"
                         "Please use the drop down next to [Copy!] to select each individual "
                         "part of the copy."),
        ExpectMessageBox(kSuccess,
                         "Found 3 matching files!\nSuccessfully copied from segment: 1.\n10012 "
                         "Lines copied!"));
    EXPECT_TRUE(window.SegmentSelector()->IsShown());
    EXPECT_EQ(SelectorItems(), "1 2 3 ");
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 0);
    EXPECT_EQ(ReadClipboardText().Freq('\n'), 10012u);

    // Selections count from 0 and segments from 1, so selection 2 is reported as segment 3.
    window.SegmentSelector()->SetSelection(2);  // nothing happens until the next press
    wxTEST_DIALOG(
        window.PressCopy(),
        ExpectMessageBox(kSuccess, "Successfully copied from segment: 3.\n304 Lines copied!"));
    EXPECT_TRUE(ReadClipboardText().StartsWith("adpmap-17-" + kVin + ".csv\n[CODE]\n"));

    window.SegmentSelector()->SetSelection(1);
    wxTEST_DIALOG(
        window.PressCopy(),
        ExpectMessageBox(kSuccess, "Successfully copied from segment: 2.\n10004 Lines copied!"));
}

TEST_F(CopyCommand, ModeChangeHidesTheSelectorAndComposesAnew) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + ".csv", 10000);
    WriteMap("adpmap-17-" + kVin + ".csv", 10);
    WriteMap("blockmap-01-" + kVin + ".csv", 3);
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    ASSERT_TRUE(window.SegmentSelector()->IsShown());

    // In this mode the blockmap file is taken and the two adpmap files are not: (4 + 4) + (3 + 4)
    // = 15 lines from one file.
    window.ChooseMode(true);
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox(kSuccess, "Found 1 matching files!\n 15 Lines copied"));
    EXPECT_TRUE(ReadClipboardText().Contains("blockmap-01-" + kVin + ".csv\n"));

    window.ChooseMode(false);
    // The division notice appears again, which a repeat of a kept post would not show: going back
    // to the first mode composes anew too.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
}

// Real clicks, as the user makes them: GTK reports a click on the radio
// button that is already selected, Windows does not; neither changes the mode.
TEST_F(CopyCommand, ClickOnTheSelectedModeChangesNothing) {
    auto* measuringValues = dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON1"));
    window.ClickWithTheMouse("ID_RADIOBUTTON1");
    // A simulated click arrives through the event loop, so events are processed until the button
    // reports its new state or the time limit runs out.
    ASSERT_TRUE(ProcessEventsUntil([&] { return measuringValues->GetValue(); }, 5000))
        << "the mouse click did not reach the window";

    window.PickLogFile(WriteShortLog());
    WriteMap("blockmap-01-" + kVin + ".csv", 10000);
    WriteMap("blockmap-17-" + kVin + ".csv", 10);
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    ASSERT_TRUE(window.SegmentSelector()->IsShown());

    window.ClickWithTheMouse("ID_RADIOBUTTON1");
    EXPECT_TRUE(measuringValues->GetValue());
    EXPECT_TRUE(window.SegmentSelector()->IsShown());
    // One box without a count of files means that the divided post was kept; a change of mode
    // would have composed it again and shown the notice first.
    wxTEST_DIALOG(
        window.PressCopy(),
        ExpectMessageBox(kSuccess, "Successfully copied from segment: 1.\n10012 Lines copied!"));
    EXPECT_TRUE(window.SegmentSelector()->IsShown());

    // A click on the other button is a change of mode.
    window.ClickWithTheMouse("ID_RADIOBUTTON2");
    ASSERT_TRUE(ProcessEventsUntil([&] { return !measuringValues->GetValue(); }, 5000));
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
}

TEST_F(CopyCommand, FailureAfterADividedPostKeepsTheSelectorUntilTheNextPost) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + ".csv", 10000);
    WriteMap("adpmap-17-" + kVin + ".csv", 10);
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));

    // This log has an address but no VIN line, so the press fails before there is a new post to
    // replace the divided one.
    window.PickLogFile(WriteLog("novin.txt", {"date", "Address 01: Engine"}));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kFailed, "Could not validate VIN"));
    EXPECT_TRUE(window.SegmentSelector()->IsShown());
    EXPECT_EQ(SelectorItems(), "1 2 ");

    // Another log whose post is not divided hides it.
    window.PickLogFile(WriteLog("small.txt", {"date", "VIN: " + kVin, "Address 17:"}));
    // The log names only address 17, so the map of 10000 lines stays out: (3 + 4) + (10 + 4) = 21
    // lines.
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox(kSuccess, "Found 1 matching files!\n 21 Lines copied"));
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
}

TEST_F(CopyCommand, ClipboardThatCannotBeOpenedIsReported) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + ".csv", 5);
    {
        // Keeps the clipboard occupied until the end of this block. The first press composes the
        // post and fails only at the copying, and the second fails the same way.
        ClipboardHeldElsewhere busy;
        wxTEST_DIALOG(
            window.PressCopy(),
            ExpectMessageBox(kFailed, "Could not open the clipboard. Nothing was copied."));
        wxTEST_DIALOG(
            window.PressCopy(),
            ExpectMessageBox(kFailed, "Could not open the clipboard. Nothing was copied."));
    }

    // Once the clipboard is free again, a press copies the post composed before.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kSuccess, "17 Lines copied!"));
}

TEST_F(CopyCommand, UnwritablePostFileIsShownToTheUserAndWrittenByTheNextPress) {
    window.PickLogFile(WriteShortLog());
    WriteMap("adpmap-01-" + kVin + ".csv", 5);
    // A folder with the name of the post file makes the write fail. It stays empty, so a plain
    // remove can clear it later.
    fs::create_directory(logs.Path() / "ChannelMapsPost.txt");
    // The GUI log target collects messages and shows them in a dialog when flushed. The previous
    // target is kept so that it can be put back.
    wxLog* const previous = wxLog::SetActiveTarget(new wxLogGui());
    wxString logged;
    {
        // The chain owns the recorder and, at the end of this block, makes the GUI target active
        // again. The text it records into is declared outside, so it can be read afterwards.
        wxLogChain recorder(new LogRecorder(logged));  // also passes every message to the GUI
        // The press still counts as a success, because the post did reach the clipboard; the
        // failed write is told separately through the log.
        wxTEST_DIALOG(window.PressCopy(),
                      ExpectMessageBox(kSuccess, "Found 1 matching files!\n 17 Lines copied"));
        wxTEST_DIALOG(wxLog::FlushActive(), ExpectErrorDialog());
    }
    // Setting a target returns the one it replaces, here the GUI target, which nobody else
    // deletes.
    delete wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(logged.Contains("Could not write \"" + logs.File("ChannelMapsPost.txt") + "\""))
        << logged;
    EXPECT_EQ(ReadClipboardText().Freq('\n'), 17u);

    // Once the way is clear, pressing again writes the post that was not saved.
    fs::remove(logs.Path() / "ChannelMapsPost.txt");
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(kSuccess, "17 Lines copied!"));
    // The file and the clipboard differ in form, so the clipboard text is converted to its saved
    // form before the bytes are compared.
    EXPECT_EQ(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"), AsSavedPost(ReadClipboardText()));
}

}  // namespace
