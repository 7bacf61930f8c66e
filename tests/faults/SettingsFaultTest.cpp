// The settings file in hostile conditions: garbage in it, or a folder where
// it cannot be written.
#include <gtest/gtest.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "FrameTesting.h"
#include "LogCapture.h"
#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "folders/PlatformPaths.h"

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

// The first start asks for the log folder and is given `logs`; the next
// start finds it without asking.
void ChooseAtFirstStartAndFindAtTheNext(const TempFolder& logs) {
    {
        std::unique_ptr<FrameUnderTest> window;
        wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                      ExpectMessageBox("Configuration", kSelectLocation),
                      ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    }
    FrameUnderTest window;
    EXPECT_EQ(window.StatusText(), "Current folder: " + logs.Folder());
}

// Chooses `logs` with Settings > Select Map Folder; returns what was logged.
wxString ChooseFromTheMenu(const FrameUnderTest& window, const TempFolder& logs) {
    LogCapture capture;
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    return capture.Text();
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

TEST(SettingsFaults, ReadOnlySettingsFileIsKeptAndTheChosenFolderUsedForTheSession) {
    TempFolder logs;
    const std::string line = "LogDirectory: " + Native("/data/Logs/") + "\r\n";
    SettingsFileBesideExecutable settings(line);
    constexpr fs::perms kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(settings.Path(), kWrite, fs::perm_options::remove);
    FrameUnderTest window;
    const wxString logged = ChooseFromTheMenu(window, logs);
    EXPECT_TRUE(logged.Contains("read-only")) << logged;
    EXPECT_TRUE(logged.Contains("Could not save the log folder")) << logged;
    EXPECT_EQ(window.StatusText(), "Current Folder: " + logs.Folder());
    EXPECT_EQ(settings.Content(), line);
    EXPECT_FALSE(fs::exists(settings.Path().string() + ".partial"));

    // The press takes its maps from the chosen folder.
    const std::string vin = fixtures::kVin;
    window.PickLogFile(logs.WriteBytes("scan.txt", "date\r\nVIN: " + vin + "\r\nAddress 01:\r\n"));
    logs.WriteBytes("adpmap-01-" + vin + ".csv", "row\r\n");
    wxTEST_DIALOG(window.PressCopy(),
                  ExpectMessageBox("Copy Successful", "Found 1 matching files!\n 12 Lines copied"));
    EXPECT_TRUE(fs::exists(logs.Path() / "ChannelMapsPost.txt"));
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
    const wxString logged = ChooseFromTheMenu(window, logs);
    fs::permissions(executableFolder, previous);
    EXPECT_EQ(window.StatusText(), "Current Folder: " + logs.Folder());
    EXPECT_TRUE(logged.Contains("Could not save the log folder")) << logged;
    EXPECT_EQ(settings.Content(), line);
    EXPECT_FALSE(fs::exists(settings.Path().string() + ".partial"));
}
#endif

#ifndef __WINDOWS__
// An installed copy: the executable's folder cannot be written and holds no
// settings file, so the settings live in the user's configuration folder.
TEST(SettingsFaults, InstalledCopyKeepsItsSettingsInTheUsersConfigurationFolder) {
    TempFolder config;
    TempFolder logs;
    wxSetEnv("XDG_CONFIG_HOME", config.Folder().BeforeLast(wxFILE_SEP_PATH));
    SettingsFileBesideExecutable settings(std::nullopt);
    const fs::path executableFolder = settings.Path().parent_path();
    const fs::perms previous = fs::status(executableFolder).permissions();
    fs::permissions(executableFolder, fs::perms::owner_read | fs::perms::owner_exec);
    ChooseAtFirstStartAndFindAtTheNext(logs);
    fs::permissions(executableFolder, previous);
    wxUnsetEnv("XDG_CONFIG_HOME");
    EXPECT_EQ(settings.Content(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(config.Path() / "tovrisk" / "tovrisk.txt"),
              SettingsLineFor(logs.Folder()));
}
#endif

// The settings file in the user's configuration folder for one test: on
// Linux that folder lies in a fresh temporary folder (XDG_CONFIG_HOME); on
// Windows it is the real application data folder, whose file is put back.
class UserSettingsFileUnderTest {
  public:
    UserSettingsFileUnderTest() {
#ifdef __WINDOWS__
        m_path = fs::path(wxStandardPaths::Get().GetUserConfigDir().ToStdWstring()) / "tovrisk" /
                 "tovrisk.txt";
        if (fs::exists(m_path)) {
            m_saved = ReadFileBytes(m_path);
            fs::remove(m_path);
        }
#else
        wxSetEnv("XDG_CONFIG_HOME", m_config.Folder().BeforeLast(wxFILE_SEP_PATH));
        m_path = m_config.Path() / "tovrisk" / "tovrisk.txt";
#endif
    }
    ~UserSettingsFileUnderTest() {
        std::error_code ignored;
        fs::remove(m_path, ignored);
        if (m_saved) {
            std::ofstream(m_path, std::ios::binary) << *m_saved;
        }
#ifndef __WINDOWS__
        wxUnsetEnv("XDG_CONFIG_HOME");
#endif
    }
    UserSettingsFileUnderTest(const UserSettingsFileUnderTest&) = delete;
    UserSettingsFileUnderTest& operator=(const UserSettingsFileUnderTest&) = delete;

    std::optional<std::string> Content() const {
        return fs::exists(m_path) ? std::optional<std::string>(ReadFileBytes(m_path))
                                  : std::nullopt;
    }

  private:
#ifndef __WINDOWS__
    TempFolder m_config;
#endif
    fs::path m_path;
    std::optional<std::string> m_saved;
};

// A copy that the installer put in place, told by the marker file beside it:
// its settings live in the user's folder, even though its own folder can be
// written and holds a settings file of its own.
TEST(SettingsFaults, MarkedInstalledCopyKeepsItsSettingsInTheUsersFolder) {
    TempFolder logs;
    UserSettingsFileUnderTest userSettings;
    const std::string besideLine = "LogDirectory: " + Native("/data/Portable/") + "\r\n";
    SettingsFileBesideExecutable beside(besideLine);
    const fs::path marker = beside.Path().parent_path() / "tovrisk.installed";
    std::ofstream(marker) << "installed\n";
    ChooseAtFirstStartAndFindAtTheNext(logs);
    fs::remove(marker);
    EXPECT_EQ(userSettings.Content(), SettingsLineFor(logs.Folder()));
    EXPECT_EQ(beside.Content(), besideLine);
}

}  // namespace
