// Log folders as users have them: names with spaces and letters beyond
// ASCII, a drive's root, a hand-edited setting without the final separator.
// Each is taken from the dialog or the settings file to the end of a press.
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

#ifdef __WINDOWS__
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

const std::string kVin = fixtures::kVin;
const wxString kSelectLocation = "Please select the location of the saved Map files.";

// Writes a scan log and its two adaptation maps into `folder` (ending with
// the separator); returns the log's path.
wxString WriteCarInto(const wxString& folder) {
    const auto write = [&folder](const std::string& name, const std::string& bytes) {
        std::ofstream(PathOf(folder + name), std::ios::binary) << bytes;
    };
    write("scan 2026-12-16.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"})));
    write("adpmap-01-" + kVin + ".csv", "row 01\r\n");
    write("adpmap-17-" + kVin + ".csv", "row 17\r\n");
    return folder + "scan 2026-12-16.txt";
}

// Presses "Copy!" for the car in `folder` and checks the post: both maps by
// name, on the clipboard and in the post file of that folder.
void PressCopyForTheCarIn(const FrameUnderTest& window, const wxString& folder) {
    window.PickLogFile(WriteCarInto(folder));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 2 matching files!"));
    const wxString post = ReadClipboardText();
    EXPECT_TRUE(post.Contains("\nadpmap-01-" + kVin + ".csv\n[CODE]\nrow 01\n")) << post;
    EXPECT_TRUE(post.Contains("\nadpmap-17-" + kVin + ".csv\n[CODE]\nrow 17\n")) << post;
    EXPECT_EQ(ReadFileBytes(folder + "ChannelMapsPost.txt"), AsSavedPost(post));
}

TEST(LogFolderPath, SpacesAndLettersBeyondAsciiFromTheDialogToThePost) {
    TempFolder base;
    const wxString folder =
        base.Folder() + wxString::FromUTF8(Native("Daten/Prüfstand Öl/Dovrel Logs/"));
    fs::create_directories(PathOf(folder));
    SettingsFileBesideExecutable settings(std::nullopt);
    {
        std::unique_ptr<FrameUnderTest> window;
        wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                      ExpectMessageBox("Configuration", kSelectLocation),
                      ExpectDirDialog(folder.BeforeLast(wxFILE_SEP_PATH)));
    }
    EXPECT_EQ(settings.Content(), SettingsLineFor(folder));  // UTF-8, no byte-order mark

    FrameUnderTest window;  // the next start asks nothing
    EXPECT_EQ(window.StatusText(), "Current folder: " + folder);
    PressCopyForTheCarIn(window, folder);
}

#ifdef __WINDOWS__
// What a press left in a folder that outlives the test.
void RemoveTheCarFrom(const wxString& folder) {
    for (const std::string& name :
         {std::string("ChannelMapsPost.txt"), std::string("scan 2026-12-16.txt"),
          "adpmap-01-" + kVin + ".csv", "adpmap-17-" + kVin + ".csv"}) {
        fs::remove(PathOf(folder + name));
    }
}

// A drive letter of its own for the test's folder: the one named by
// TOVRISK_TEST_DRIVE (Wine's drives are links in its prefix, made by the
// script that runs the tests), else one defined here as "subst" does.
class ScratchDrive {
  public:
    ScratchDrive() {
        wxString drive;
        if (wxGetEnv("TOVRISK_TEST_DRIVE", &drive)) {
            m_root = drive + "\\";
        } else if (::DefineDosDeviceW(0, L"T:", m_folder.Folder().wc_str())) {
            m_defined = true;
            m_root = "T:\\";
        }
        if (!m_root.empty() && !wxDirExists(m_root)) {
            m_root.clear();
        }
    }
    ~ScratchDrive() {
        if (m_defined) {
            ::DefineDosDeviceW(DDD_REMOVE_DEFINITION, L"T:", nullptr);
        }
    }
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;

    // "T:\", or empty when no drive could be had.
    const wxString& Root() const { return m_root; }

  private:
    TempFolder m_folder;
    wxString m_root;
    bool m_defined = false;
};

TEST(LogFolderPath, DriveRootFromTheDialogIsKeptWithOneSeparator) {
    const ScratchDrive drive;
    if (drive.Root().empty()) {
        GTEST_SKIP() << "no drive letter for the test; set TOVRISK_TEST_DRIVE";
    }
    TempFolder other;
    SettingsFileBesideExecutable settings(SettingsLineFor(other.Folder()));
    FrameUnderTest window;
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(drive.Root()));
    EXPECT_EQ(window.StatusText(), "Current Folder: " + drive.Root());
    EXPECT_EQ(settings.Content(), SettingsLineFor(drive.Root()));
    PressCopyForTheCarIn(window, drive.Root());
    RemoveTheCarFrom(drive.Root());
}

TEST(LogFolderPath, HandEditedDriveWithoutItsSeparatorIsTheDrivesRoot) {
    const ScratchDrive drive;
    if (drive.Root().empty()) {
        GTEST_SKIP() << "no drive letter for the test; set TOVRISK_TEST_DRIVE";
    }
    SettingsFileBesideExecutable settings(SettingsLineFor(drive.Root().BeforeLast('\\')));
    FrameUnderTest window;
    EXPECT_EQ(window.StatusText(), "Current folder: " + drive.Root());
    PressCopyForTheCarIn(window, drive.Root());
    RemoveTheCarFrom(drive.Root());
}
#endif

TEST(LogFolderPath, HandEditedFolderWithoutItsSeparatorIsUsedForAWholePress) {
    TempFolder base;
    const wxString folder = base.Folder() + wxString::FromUTF8(Native("Dovrel Logs Ö/"));
    fs::create_directories(PathOf(folder));
    SettingsFileBesideExecutable settings(SettingsLineFor(folder.BeforeLast(wxFILE_SEP_PATH)));
    FrameUnderTest window;
    EXPECT_EQ(window.StatusText(), "Current folder: " + folder);
    PressCopyForTheCarIn(window, folder);
}

}  // namespace
