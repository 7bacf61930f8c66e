// The post stays on the clipboard after Tovrisk ends. These tests only run
// inside tests/process/clipboard_after_exit.sh, which names a file in
// TOVRISK_CLIPBOARD_AFTER_EXIT: one process copies a post through the real
// window and ends as the program ends, then another program reads the
// clipboard back and compares it with the file.
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <fstream>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "clipboard/ClipboardHandOver.h"

namespace {

std::string ExpectedTextFile() {
    wxString file;
    return wxGetEnv("TOVRISK_CLIPBOARD_AFTER_EXIT", &file) ? file.ToStdString(wxConvUTF8)
                                                           : std::string();
}

TEST(ClipboardAfterExit, DISABLED_CopyThenQuit) {
    const std::string expected = ExpectedTextFile();
    if (expected.empty()) {
        FAIL() << "TOVRISK_CLIPBOARD_AFTER_EXIT is not set: run by "
                  "tests/process/clipboard_after_exit.sh";
    }
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    const std::string vin = fixtures::kVin;
    logs.WriteBytes("adpmap-01-" + vin + ".csv",
                    fixtures::JoinLines(fixtures::MapFileLines("01", 40)));
    const wxString log =
        logs.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(vin, {"01", "17"})));
    {
        FrameUnderTest window;
        window.PickLogFile(log);
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied"));
    }
    const wxString copied = ReadClipboardText();
    ASSERT_TRUE(copied.Contains("adpmap-01-" + vin + ".csv"));
    const wxScopedCharBuffer utf8 = copied.utf8_str();
    std::ofstream(expected, std::ios::binary).write(utf8.data(), utf8.length());
    // What the program does as it ends, after its window is gone.
    HandClipboardOverAtExit();
}

TEST(ClipboardAfterExit, DISABLED_ReadBack) {
    const std::string expected = ExpectedTextFile();
    if (expected.empty()) {
        FAIL() << "TOVRISK_CLIPBOARD_AFTER_EXIT is not set: run by "
                  "tests/process/clipboard_after_exit.sh";
    }
    EXPECT_EQ(ReadClipboardText(),
              wxString::FromUTF8(ReadFileBytes(std::filesystem::path(expected))));
}

}  // namespace
