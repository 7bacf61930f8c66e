#pragma once

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PostLimitDialog.h"
#include "SettingsFileUnderTest.h"

class QuillaneFrame;

// Lets a `Dialog` that the program opens be shown and driven for real, while
// every other dialog stays unexpected for wxWidgets' testing hooks.
template <class Dialog>
class ShowForReal : public wxModalDialogHook {
  public:
    ShowForReal() { Register(); }
    ~ShowForReal() override { Unregister(); }
    ShowForReal(const ShowForReal&) = delete;
    ShowForReal& operator=(const ShowForReal&) = delete;

  protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<Dialog*>(dialog) != nullptr) {
            dialog->SetName(dialog->GetName() + " (driven for real)");
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// Runs an event loop of the toolkit's, as the program does, until `done`
// holds or `milliseconds` passed; returns whether it holds. (Under Wine,
// mouse input reaches the window only while a real event loop runs.)
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds);

// One step of a dialog driven for real: keys sent, then what shows that
// the dialog has handled them.
struct Step {
    std::function<void()> act;
    std::function<bool()> done = [] { return true; };
};

// Sends the key through the system's input; the dialog's own loop handles it.
void SendKey(int key);

// Runs the dialog for real and sends it keys through the system's input,
// once it is up and has the keyboard's focus, each step when the one before
// is done (or after two seconds); returns how it was closed (wxID_ABORT when
// the steps did not close it).
int RunWithKeys(wxDialog& dialog, const std::vector<Step>& steps);
class wxChoice;

// Watches, while in scope, for an input event of the type (of the key, for a
// key event with a key code given) reaching any window of the program.
class InputArrival : public wxEventFilter {
  public:
    explicit InputArrival(wxEventType type, int keyCode = 0);
    ~InputArrival() override;
    InputArrival(const InputArrival&) = delete;
    InputArrival& operator=(const InputArrival&) = delete;

    bool Arrived() const { return m_arrived; }
    int FilterEvent(wxEvent& event) override;

  private:
    wxEventType m_type;
    int m_keyCode;
    bool m_arrived = false;
};

// Presses the key (with its modifiers) through the system's input, and runs
// the event loop until the program has had its release, whatever window has
// the focus by then, or 3 s passed: what the press did has been handled.
void PressKey(int key, int modifiers = 0);

// The system's colours turned to white text on black for one test, as a
// high-contrast scheme has them, the way the user changes them: GTK's theme
// setting, Windows' system colours. The old ones come back at the end.
class HighContrastWhileInScope {
  public:
    HighContrastWhileInScope();
    ~HighContrastWhileInScope();
    HighContrastWhileInScope(const HighContrastWhileInScope&) = delete;
    HighContrastWhileInScope& operator=(const HighContrastWhileInScope&) = delete;

  private:
    std::string m_savedTheme;
    std::vector<unsigned long> m_savedColours;
};

// What the screen shows in the rectangle, read back from the display.
wxImage CaptureScreen(const wxRect& onScreen);

// What the control needs for its label: the toolkit's best size measured
// anew, without the minimum that the size given at creation set.
wxSize MeasuredBestSize(wxWindow& control);

// Whether the keyboard's focus is on the control or inside it (GTK gives
// the focus to a button inside a choice).
bool HasKeyboardFocus(const wxWindow& control);

// Whether the choice's list is open, as the system shows it; and closing it.
bool IsListOpen(const wxChoice& choice);
void CloseList(wxChoice& choice);

// Answers one message box with OK after checking its caption and its text.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
  public:
    ExpectMessageBox(const wxString& caption, const wxString& message)
        : m_caption(caption), m_message(message) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetCaption(), m_caption);
        EXPECT_EQ(dialog->GetMessage(), m_message);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override {
        return "message box \"" + m_caption + "\": " + m_message;
    }

  private:
    wxString m_caption;
    wxString m_message;
};

// Answers one message box with OK after checking that its text holds `part`.
class ExpectMessageHolding : public wxExpectModalBase<wxMessageDialog, ExpectMessageHolding> {
  public:
    explicit ExpectMessageHolding(const wxString& part) : m_part(part) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_TRUE(dialog->GetMessage().Contains(m_part)) << dialog->GetMessage();
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "message box with " + m_part; }

  private:
    wxString m_part;
};

// Answers the folder dialog: chooses `folder` and confirms, or cancels when
// no folder is given.
class ExpectDirDialog : public wxExpectModalBase<wxDirDialog, ExpectDirDialog> {
  public:
    explicit ExpectDirDialog(std::optional<wxString> folder) : m_folder(std::move(folder)) {}

  protected:
    int OnInvoked(wxDirDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), "Select Map Folder");
        if (!m_folder) {
            return wxID_CANCEL;
        }
        dialog->SetPath(*m_folder);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the folder dialog"; }

  private:
    std::optional<wxString> m_folder;
};

// Answers the Forum Post Limit dialog with the choice of the radio button
// of that name.
class ChooseLimit : public wxExpectModalBase<PostLimitDialog, ChooseLimit> {
  public:
    explicit ChooseLimit(wxString radioName) : m_radioName(std::move(radioName)) {}

  protected:
    int OnInvoked(PostLimitDialog* dialog) const override {
        auto* radio = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowByName(m_radioName, dialog));
        EXPECT_NE(radio, nullptr) << m_radioName;
        if (radio != nullptr) {
            radio->SetValue(true);
        }
        EXPECT_TRUE(dialog->TransferDataFromWindow());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the Forum Post Limit dialog"; }

  private:
    wxString m_radioName;
};

// Dovrel's default log folder for one test. Off Windows it lies in a fresh
// home folder (HOME points there for the test); on Windows it is the real
// "C:\Kelvarine\Dovrel\Logs\", of which the test removes only what it made.
class DefaultLogFolderUnderTest {
  public:
    DefaultLogFolderUnderTest();
    ~DefaultLogFolderUnderTest();
    DefaultLogFolderUnderTest(const DefaultLogFolderUnderTest&) = delete;
    DefaultLogFolderUnderTest& operator=(const DefaultLogFolderUnderTest&) = delete;

    // The folder as the program keeps it, ending with the separator.
    wxString Folder() const;
    bool Exists() const;
    void Create();

  private:
    std::optional<std::string> m_savedHome;
    std::unique_ptr<class TempFolder> m_home;
    std::vector<std::filesystem::path> m_created;
};

// Writes into `logs` a scan log and three maps whose post is divided into
// three segments; returns the log's path.
wxString WriteDividedCar(const class TempFolder& logs);

// The main window for one test: built (answering whatever its constructor
// asks inside the caller's wxTEST_DIALOG), shown, and destroyed at the end.
class FrameUnderTest {
  public:
    FrameUnderTest();
    ~FrameUnderTest();
    FrameUnderTest(const FrameUnderTest&) = delete;
    FrameUnderTest& operator=(const FrameUnderTest&) = delete;

    QuillaneFrame& Frame() const { return *m_frame; }
    wxWindow* Control(const wxString& windowName) const;
    wxChoice* SegmentSelector() const;
    wxString StatusText() const;

    void PickLogFile(const wxString& path) const;
    wxString LogFilePath() const;
    void PressCopy() const;
    void ChooseMode(bool measuringValues) const;
    void SelectMenuItem(wxWindowID id) const;
    // Chooses the item `id` of the Settings menu by the keyboard: Alt+S, then
    // the item's letter once the menu is open. Returns once the item's
    // command has run (inside the caller's wxTEST_DIALOG for what it shows).
    void ChooseSettingsItemByKeyboard(char letter, wxWindowID id) const;
    // Brings the window to the front with the keyboard's focus in it, as a
    // click on it would; returns whether it has the focus.
    bool TakeKeyboardFocus() const;
    // Clicks the control with the real mouse, through the system's input, and
    // runs the event loop until the program has had the button's release, or
    // `handled` holds (a list that opens takes the release itself), or 3 s
    // passed.
    void ClickWithTheMouse(const wxString& windowName) const;
    void ClickAt(const wxPoint& onScreen, const std::function<bool()>& handled = {}) const;

  private:
    QuillaneFrame* m_frame;
};
