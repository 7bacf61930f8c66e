// Leaving a map out of the post, or hiding the identifiers after a press,
// while its file cannot be written: the window says so as a press does, its
// rows stay true, and no unhidden post file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "LogCapture.h"
#include "PostContentsDriving.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kVin = fixtures::kVin;

std::string MapName(const std::string& address) {
    return "adpmap-" + address + "-" + kVin + ".csv";
}

// The post file without the block of one file: its name line to its "[/CODE]".
std::string WithoutBlock(const std::string& post, const std::string& name) {
    const std::size_t begin = post.find(name + "\r\n[CODE]\r\n");
    const std::string close = "\r\n[/CODE]\r\n";
    const std::size_t end = post.find(close, begin) + close.size();
    return begin == std::string::npos ? post : post.substr(0, begin) + post.substr(end);
}

// A post file marked read-only: the choice still composes the post and
// copies it, and says, as a press does, that the file was not written; the
// window says where the post is not saved.
TEST(MapChoiceFaults, AReadOnlyPostFileIsReportedAndTheRowsStayTrue) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    for (const char* address : {"01", "17", "19"}) {
        logs.WriteBytes(MapName(address), fixtures::JoinLines(fixtures::MapFileLines(address, 5)));
    }
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17", "19"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!\n "));
    const fs::path post = logs.Path() / "ChannelMapsPost.txt";
    const std::string whole = ReadFileBytes(post);
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(post, writable, fs::perm_options::remove);
    ShownRows shown;
    {
        LogCapture logged;
        shown = ToggleRowOfPostContents(window, 2);
        EXPECT_TRUE(logged.Text().Contains("Could not write")) << logged.Text();
    }
    fs::permissions(post, writable, fs::perm_options::add);
    EXPECT_EQ(shown.saved, "Not saved as " + logs.File("ChannelMapsPost.txt"));
    EXPECT_EQ(shown.texts[2], wxString::FromUTF8(MapName("19")) + ": left out");
    EXPECT_EQ(ReadFileBytes(post), whole) << "the read-only file is kept as it was";
    EXPECT_EQ(AsSavedPost(ReadClipboardText()), WithoutBlock(whole, MapName("19")));
    // The next press saves it.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
    EXPECT_EQ(ReadFileBytes(post), WithoutBlock(whole, MapName("19")));
}

// A post file marked read-only when the identifiers are hidden after a
// press: the hidden post cannot replace it, so the unhidden file is removed
// and a box says so; the clipboard holds the hidden post.
TEST(HidingFaults, AnUnhiddenPostFileThatCannotBeReplacedIsRemoved) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    logs.WriteBytes(MapName("01"), fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 1 matching files!\n "));
    const fs::path post = logs.Path() / "ChannelMapsPost.txt";
    fs::permissions(post, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
        LogCapture logged;
        wxTEST_DIALOG(window.ChooseSettingsItemByKeyboard('I', QuillaneFrame::ID_MENUITEM5),
                      ExpectMessageBox("Copy Failed! - Error",
                                       "The earlier post file \"" +
                                           logs.File("ChannelMapsPost.txt") + "\" was removed."));
        EXPECT_TRUE(logged.Text().Contains("Could not write")) << logged.Text();
    }
    EXPECT_FALSE(fs::exists(post));
    const wxString clipboard = ReadClipboardText();
    EXPECT_EQ(clipboard.Find(wxString(kVin).Right(6)), wxNOT_FOUND) << clipboard;
    EXPECT_TRUE(clipboard.StartsWith("AutoScan: WVWZZZ1KZAW******\n")) << clipboard;
}

}  // namespace
