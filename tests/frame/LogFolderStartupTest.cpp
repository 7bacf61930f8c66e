/*
 * Starts the main window against different settings files and default folders, then checks which
 * folder the status bar shows and what the settings file holds afterwards. Each test puts its
 * settings file in place before it builds the window, because the window reads the file and asks
 * its questions while it is being constructed. Dialogs are answered by the expectations given to
 * wxTEST_DIALOG, in the order they are listed. The later tests change the folder through the menu
 * and check that the status bar, the file and the log file picker follow.
 */
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/utils.h>

#include <filesystem>

#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const wxString kSelectLocation = "Please select the location of the saved Map files.";
// Asked instead of kSelectLocation, and under another title, when a settings file exists but
// yields no key and the default folder is missing.
const wxString kFolderNotFound =
    "Could not find directory specified. Please select the location of the saved Map files.";

class LogFolderStartup : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, and its members outlive whatever the test
    // body creates, so these folders are still there when the window and the settings file go.
    DefaultLogFolderUnderTest defaultFolder;
    TempFolder logs;
    TempFolder otherLogs;
    wxString DefaultFolder() const { return defaultFolder.Folder(); }
};

TEST_F(LogFolderStartup, FirstStartAsksAndSavesTheChosenFolder) {
    SettingsFileBesideExecutable settings(std::nullopt);
    std::unique_ptr<FrameUnderTest> window;
    // The constructor itself shows the dialogs, so it has to run as the macro's expression; the
    // pointer declared outside keeps the window for the checks below. The dialog answers without
    // the final separator ("/tmp/x" for "/tmp/x/"), and the window must add it again.
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(window->StatusText(), "Current folder: " + logs.Folder());
    EXPECT_EQ(settings.Content(), SettingsLineFor(logs.Folder()));
}

TEST_F(LogFolderStartup, FirstStartCancelledMakesNoFileAndAsksAgainNextTime) {
    SettingsFileBesideExecutable settings(std::nullopt);
    // The second start shows that a cancel left nothing behind that would silence the question.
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
    // A relative name, which leads to this folder only once the working directory is changed to
    // `logs` below. If a cancelled dialog's start path were taken for an answer, it would then
    // pass as an existing folder and be saved.
    fs::create_directory(logs.Path() / "Select Map folder");
    const wxString previous = wxGetCwd();
    wxSetWorkingDirectory(logs.Folder());
    std::unique_ptr<FrameUnderTest> window;
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(std::nullopt));
    // The working directory belongs to the whole process: it is put back before the check, so that
    // later tests do not inherit it and `logs` is not in use when it is removed.
    wxSetWorkingDirectory(previous);
    EXPECT_EQ(settings.Content(), std::nullopt);
}

TEST_F(LogFolderStartup, DefaultFolderIsDovrelsLogFolder) {
#ifdef __WINDOWS__
    EXPECT_EQ(DefaultFolder(), "C:\\Kelvarine\\Dovrel\\Logs\\");
#else
    // Outside Windows the same folder is looked for in Wine's default prefix, where drive_c stands
    // for C:.
    EXPECT_EQ(DefaultFolder(), wxGetHomeDir() + "/.wine/drive_c/Kelvarine/Dovrel/Logs/");
#endif
}

TEST_F(LogFolderStartup, FileWithoutKeyAndMissingDefaultAsksAndOverwrites) {
    // The question comes only while the default folder is missing; where it exists, the window
    // starts as in the next test.
    if (defaultFolder.Exists()) {
        GTEST_SKIP() << "Dovrel's default log folder exists on this machine";
    }
    // The key is on the second line and must not count. The answer then replaces the whole
    // content, the foreign text included.
    SettingsFileBesideExecutable settings("some other tool's text\r\nLogDirectory: /x/\r\n");
    std::unique_ptr<FrameUnderTest> window;
    wxTEST_DIALOG(window = std::make_unique<FrameUnderTest>(),
                  ExpectMessageBox("Select Log Folder", kFolderNotFound),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(window->StatusText(), "Current folder: " + logs.Folder());
    EXPECT_EQ(settings.Content(), SettingsLineFor(logs.Folder()));
}

TEST_F(LogFolderStartup, FileWithoutKeyAndExistingDefaultAsksNothing) {
    defaultFolder.Create();
    // The key is matched by case, so this line counts as none and the default folder is used; the
    // file stays untouched because nothing was chosen.
    SettingsFileBesideExecutable settings("logdirectory: /lower/case/\r\n");
    FrameUnderTest window;  // any box would fail the test: none is expected
    EXPECT_EQ(window.StatusText(), "Current folder: " + DefaultFolder());
    EXPECT_EQ(settings.Content(), "logdirectory: /lower/case/\r\n");
}

TEST_F(LogFolderStartup, SettingsLineIsReadWithoutAnyQuestion) {
    // In turn: a plain line; a UTF-8 byte-order mark before the key; blanks and tabs around key
    // and value, with a second line that is ignored; a value without its final separator, which is
    // added; and a key without a value, which gives an empty folder, neither the default nor a
    // lone separator.
    const struct {
        std::string content;
        wxString expectedFolder;
    } cases[] = {
        {"LogDirectory: " + Native("/data/Logs/") + "\r\n", Native("/data/Logs/")},
        {"\xEF\xBB\xBFLogDirectory: " + Native("/data/Logs/") + "\r\n", Native("/data/Logs/")},
        {" \t LogDirectory:   " + Native("/data/My Logs/") + "  \t\r\nsecond line\r\n",
         Native("/data/My Logs/")},
        {"LogDirectory: " + Native("/data/Logs"), Native("/data/Logs/")},
        {"LogDirectory:\r\n", ""},
    };
    for (const auto& c : cases) {
        SettingsFileBesideExecutable settings(c.content);
        FrameUnderTest window;
        EXPECT_EQ(window.StatusText(), "Current folder: " + c.expectedFolder) << c.content;
        // Reading never rewrites the file: "/data/Logs" is shown with a separator added but stays
        // as typed.
        EXPECT_EQ(settings.Content(), c.content);
    }
}

TEST_F(LogFolderStartup, MenuChoiceSavesAndShowsTheNewFolder) {
    SettingsFileBesideExecutable settings("LogDirectory: " + Native("/data/Logs/") + "\r\n");
    FrameUnderTest window;
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(logs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    // After a menu choice the text has a capital F, at startup a small one, and the comparison is
    // exact.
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
                  ExpectDirDialog(otherLogs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    EXPECT_EQ(settings.Content(), SettingsLineFor(otherLogs.Folder()));
}

// Answers the log file picker's browse dialog (cancels it) after checking
// the folder it opens in and what the picker asked of it.
class ExpectLogFileDialogIn : public wxExpectModalBase<wxFileDialog, ExpectLogFileDialogIn> {
  public:
    explicit ExpectLogFileDialogIn(const wxString& folder) : m_folder(folder) {}

  protected:
    // Called in place of showing the dialog; the returned value becomes ShowModal's result, so the
    // picker sees a cancel.
    int OnInvoked(wxFileDialog* dialog) const override {
        // Passing both sides through DirName and GetPath drops a final separator, so "/a/b" and
        // "/a/b/" compare equal.
        EXPECT_EQ(wxFileName::DirName(dialog->GetDirectory()).GetPath(),
                  wxFileName::DirName(m_folder).GetPath());
        EXPECT_EQ(dialog->GetMessage(), "");
        // The picker's empty wildcard: every file, whichever way a platform spells it.
        const wxString wildcard = dialog->GetWildcard();
        EXPECT_TRUE(wildcard.empty() || wildcard == wxFileSelectorDefaultWildcardStr ||
                    wildcard == wxALL_FILES)
            << wildcard;
        EXPECT_TRUE(dialog->HasFlag(wxFD_OPEN));
        EXPECT_TRUE(dialog->HasFlag(wxFD_FILE_MUST_EXIST));
        return wxID_CANCEL;
    }
    // Names this expectation in the failure message when the dialog does not appear.
    wxString GetDefaultDescription() const override { return "the log file dialog"; }

  private:
    wxString m_folder;
};

// Sends the click straight to the picker's button. ProcessEvent returns only after the dialog has
// been answered, so the whole exchange happens inside wxTEST_DIALOG.
void PressBrowse(const FrameUnderTest& window) {
    auto* picker = dynamic_cast<wxFilePickerCtrl*>(window.Control("ID_FILEPICKERCTRL1"));
    wxControl* button = picker->GetPickerCtrl();
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

TEST_F(LogFolderStartup, LogFileDialogOpensInTheLogFolder) {
    SettingsFileBesideExecutable settings(SettingsLineFor(logs.Folder()));
    FrameUnderTest window;
    wxTEST_DIALOG(PressBrowse(window), ExpectLogFileDialogIn(logs.Folder()));

    // The picker already exists by now, so the new folder has to reach it without a restart.
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation),
                  ExpectDirDialog(otherLogs.Folder().BeforeLast(wxFILE_SEP_PATH)));
    wxTEST_DIALOG(PressBrowse(window), ExpectLogFileDialogIn(otherLogs.Folder()));
    EXPECT_EQ(window.LogFilePath(), "");
}

// A root ends with its separator already: "C:\" stays as it is, not "C:\\".
TEST_F(LogFolderStartup, ChoosingARootFolderKeepsItsOneSeparator) {
    SettingsFileBesideExecutable settings("LogDirectory: " + Native("/data/Logs/") + "\r\n");
    FrameUnderTest window;
    // GetVolume gives "C" without its colon, which makes "C:\"; where paths have no volume the
    // root is "/". It goes to the dialog whole, since BeforeLast would leave "C:" or nothing.
    const wxString root = wxFileName(logs.Folder()).GetVolume().empty()
                              ? wxString(wxFILE_SEP_PATH)
                              : wxFileName(logs.Folder()).GetVolume() + ":" + wxFILE_SEP_PATH;
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM2),
                  ExpectMessageBox("Configuration", kSelectLocation), ExpectDirDialog(root));
    EXPECT_EQ(window.StatusText(), "Current Folder: " + root);
    EXPECT_EQ(settings.Content(), SettingsLineFor(root));
}

}  // namespace
