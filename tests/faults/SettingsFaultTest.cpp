// The settings file in hostile conditions: garbage in it, or a folder where
// it cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "FrameTesting.h"
#include "LogCapture.h"
#include "PlatformPaths.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const wxString kSelectLocation = "Please select the location of the saved Map files.";

std::string Garbage(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

TEST(SettingsFaults, BinaryGarbageIsASettingsFileWithoutTheKey) {
    DefaultLogFolderUnderTest defaultFolder;
    defaultFolder.Create();
    const std::string garbage = Garbage(64 * 1024);
    SettingsFileBesideExecutable settings(garbage);
    FrameUnderTest window;  // no question: the default folder exists
    EXPECT_EQ(window.StatusText(), "Current folder: " + defaultFolder.Folder());
    EXPECT_EQ(settings.Content(), garbage);
}

#ifndef __WINDOWS__
TEST(SettingsFaults, ReadOnlyExecutableFolderKeepsTheChosenFolderAndSaysSo) {
    TempFolder logs;
    const std::string line = "LogDirectory: " + Native("/data/Logs/") + "\r\n";
    SettingsFileBesideExecutable settings(line);
    const fs::path executableFolder = settings.Path().parent_path();
    const fs::perms previous = fs::status(executableFolder).permissions();
    FrameUnderTest window;
    fs::permissions(executableFolder, fs::perms::owner_read | fs::perms::owner_exec);
    wxString logged;
    {
        LogCapture capture;
        wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                      ExpectMessageBox("Configuration", kSelectLocation),
                      ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
        logged = capture.Text();
    }
    fs::permissions(executableFolder, previous);
    EXPECT_EQ(window.StatusText(), "Current Folder: " + logs.Folder());
    EXPECT_TRUE(logged.Contains("Could not save the log folder")) << logged;
    EXPECT_EQ(settings.Content(), line);
    EXPECT_FALSE(fs::exists(settings.Path().string() + ".partial"));
}
#endif

}  // namespace
