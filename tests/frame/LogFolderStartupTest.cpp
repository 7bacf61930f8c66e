#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <filesystem>

#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const wxString kSelectLocation = "Please select the location of the saved Map files.";
const wxString kFolderNotFound =
    "Could not find directory specified. Please select the location of the saved Map files.";

class LogFolderStartup : public ::testing::Test {
  protected:
    TempFolder home;
    HomeFolder homeFolder{home.Path()};
    TempFolder logs;
    wxString DefaultFolder() const {
        return wxString::FromUTF8(homeFolder.DefaultLogFolder().string()) + wxFILE_SEP_PATH;
    }
    static std::string SettingsLineFor(const wxString& folder) {
        return "LogDirectory: " + folder.ToStdString(wxConvUTF8) + "\r\n";
    }
};

TEST_F(LogFolderStartup, FirstStartAsksAndSavesTheChosenFolder) {
    SettingsFileBesideExecutable settings(std::nullopt);
    std::unique_ptr<FrameUnderTest> window;
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(window->StatusText(), "Current folder: " + logs.Folder());
    EXPECT_EQ(settings.Content(), SettingsLineFor(logs.Folder()));
}

TEST_F(LogFolderStartup, FirstStartCancelledMakesNoFileAndAsksAgainNextTime) {
    SettingsFileBesideExecutable settings(std::nullopt);
    for (int start = 0; start < 2; ++start) {
        std::unique_ptr<FrameUnderTest> window;
        wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                      ExpectMessageBox("Configuration", kSelectLocation),
                      ExpectDirDialog(std::nullopt));
        EXPECT_EQ(window->StatusText(), "Current folder: " + DefaultFolder());
        EXPECT_EQ(settings.Content(), std::nullopt);
    }
}

TEST_F(LogFolderStartup, CancelIgnoresAFolderNamedLikeTheDialogsStartPath) {
    SettingsFileBesideExecutable settings(std::nullopt);
    fs::create_directory(logs.Path() / "Select Map folder");
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(logs.Folder());
    std::unique_ptr<FrameUnderTest> window;
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(std::nullopt));
    wxSetWorkingDirectory(previous);
    EXPECT_EQ(settings.Content(), std::nullopt);
}

TEST_F(LogFolderStartup, FileWithoutKeyAndMissingDefaultAsksAndOverwrites) {
    SettingsFileBesideExecutable settings("some other tool's text\r\nLogDirectory: /x/\r\n");
    std::unique_ptr<FrameUnderTest> window;
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Select Log Folder", kFolderNotFound),
                  ExpectDirDialog(logs.Folder()));
    // A path that already ends with the separator still gets one appended.
    const wxString expected = logs.Folder() + wxFILE_SEP_PATH;
    EXPECT_EQ(window->StatusText(), "Current folder: " + expected);
    EXPECT_EQ(settings.Content(), SettingsLineFor(expected));
}

TEST_F(LogFolderStartup, FileWithoutKeyAndExistingDefaultAsksNothing) {
    fs::create_directories(homeFolder.DefaultLogFolder());
    SettingsFileBesideExecutable settings("logdirectory: /lower/case/\r\n");
    FrameUnderTest window;  // any box would fail the test: none is expected
    EXPECT_EQ(window.StatusText(), "Current folder: " + DefaultFolder());
    EXPECT_EQ(settings.Content(), "logdirectory: /lower/case/\r\n");
}

TEST_F(LogFolderStartup, SettingsLineIsReadWithoutAnyQuestion) {
    const struct {
        std::string content;
        wxString expectedFolder;
    } cases[] = {
        {"LogDirectory: /data/Logs/\r\n", "/data/Logs/"},
        {"\xEF\xBB\xBFLogDirectory: /data/Logs/\r\n", "/data/Logs/"},
        {" \t LogDirectory:   /data/My Logs/  \t\r\nsecond line\r\n", "/data/My Logs/"},
        {"LogDirectory: /data/Logs", "/data/Logs/"},
        {"LogDirectory:\r\n", ""},
    };
    for (const auto& c : cases) {
        SettingsFileBesideExecutable settings(c.content);
        FrameUnderTest window;
        EXPECT_EQ(window.StatusText(), "Current folder: " + c.expectedFolder) << c.content;
        EXPECT_EQ(settings.Content(), c.content);
    }
}

TEST_F(LogFolderStartup, MenuChoiceSavesAndShowsTheNewFolder) {
    SettingsFileBesideExecutable settings("LogDirectory: /data/Logs/\r\n");
    FrameUnderTest window;
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(window.StatusText(), "Current Folder: " + logs.Folder());
    EXPECT_EQ(settings.Content(), SettingsLineFor(logs.Folder()));

    // Cancelled: nothing changes. Deleted file: written anew.
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(std::nullopt));
    EXPECT_EQ(window.StatusText(), "Current Folder: " + logs.Folder());
    fs::remove(settings.Path());
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(home.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(settings.Content(), SettingsLineFor(home.Folder()));
}

}  // namespace
