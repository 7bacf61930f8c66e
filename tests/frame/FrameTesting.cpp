#include "FrameTesting.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/filepicker.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <wx/filefn.h>
#include <cstdlib>
#include <fstream>

#include "PlatformPaths.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

std::string SettingsLineFor(const wxString& folder) {
    return "LogDirectory: " + folder.ToStdString(wxConvUTF8) + "\r\n";
}

SettingsFileBesideExecutable::SettingsFileBesideExecutable(
    const std::optional<std::string>& content)
    : m_path(PathOf(PlatformPaths::ExecutableFolder()) / "tovrisk.txt") {
    if (fs::exists(m_path)) {
        m_saved = ReadFileBytes(m_path);
        fs::remove(m_path);
    }
    if (content) {
        std::ofstream(m_path, std::ios::binary) << *content;
    }
}

SettingsFileBesideExecutable::~SettingsFileBesideExecutable() {
    std::error_code ignored;
    // A test may have made it read-only, which would keep it on Windows.
    fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
    if (m_saved) {
        std::ofstream(m_path, std::ios::binary) << *m_saved;
    }
}

std::optional<std::string> SettingsFileBesideExecutable::Content() const {
    if (!fs::is_regular_file(m_path)) {
        return std::nullopt;
    }
    return ReadFileBytes(m_path);
}

DefaultLogFolderUnderTest::DefaultLogFolderUnderTest() {
#ifndef __WINDOWS__
    m_home = std::make_unique<TempFolder>();
    if (const char* previous = std::getenv("HOME")) {
        m_savedHome = previous;
    }
    wxSetEnv("HOME", wxString::FromUTF8(m_home->Path().string()));
#endif
}

DefaultLogFolderUnderTest::~DefaultLogFolderUnderTest() {
    std::error_code ignored;
    for (const fs::path& folder : m_created) {
        fs::remove(folder, ignored);
    }
#ifndef __WINDOWS__
    if (m_savedHome) {
        wxSetEnv("HOME", wxString::FromUTF8(*m_savedHome));
    } else {
        wxUnsetEnv("HOME");
    }
#endif
}

wxString DefaultLogFolderUnderTest::Folder() const {
    return PlatformPaths::DefaultLogFolder();
}

bool DefaultLogFolderUnderTest::Exists() const {
    return wxDirExists(Folder());
}

void DefaultLogFolderUnderTest::Create() {
    const fs::path target = fs::path(Folder().ToStdWstring()).parent_path();
    // Remember the folders that did not exist, deepest first, to remove them later.
    for (fs::path p = target; !p.empty() && !fs::exists(p) && p != p.parent_path();
         p = p.parent_path()) {
        m_created.push_back(p);
    }
    fs::create_directories(target);
}

FrameUnderTest::FrameUnderTest() : m_frame(new QuillaneFrame(nullptr, wxID_ANY)) {
    m_frame->Show(true);
}

FrameUnderTest::~FrameUnderTest() {
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
}

wxWindow* FrameUnderTest::Control(const wxString& windowName) const {
    wxWindow* control = wxWindow::FindWindowByName(windowName, m_frame);
    EXPECT_NE(control, nullptr) << windowName;
    return control;
}

wxComboBox* FrameUnderTest::SegmentSelector() const {
    return dynamic_cast<wxComboBox*>(Control("ID_COMBOBOX1"));
}

wxString FrameUnderTest::StatusText() const {
    return m_frame->GetStatusBar()->GetStatusText(0);
}

void FrameUnderTest::PickLogFile(const wxString& path) const {
    dynamic_cast<wxFilePickerCtrl*>(Control("ID_FILEPICKERCTRL1"))->SetPath(path);
}

wxString FrameUnderTest::LogFilePath() const {
    return dynamic_cast<wxFilePickerCtrl*>(Control("ID_FILEPICKERCTRL1"))->GetPath();
}

void FrameUnderTest::PressCopy() const {
    wxWindow* button = Control("ID_BUTTON2");
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void FrameUnderTest::ChooseMode(bool measuringValues) const {
    auto* radio = dynamic_cast<wxRadioButton*>(
        Control(measuringValues ? "ID_RADIOBUTTON1" : "ID_RADIOBUTTON2"));
    if (radio->GetValue()) {
        return;  // clicking the selected button sends no event
    }
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(click);
}

void FrameUnderTest::SelectMenuItem(wxWindowID id) const {
    wxCommandEvent choice(wxEVT_MENU, id);
    choice.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(choice);
}

void FrameUnderTest::ClickWithTheMouse(const wxString& windowName) const {
    wxWindow* control = Control(windowName);
    m_frame->Raise();
    ProcessEventsUntil([] { return false; }, 200);  // the window is mapped and placed
    // Near the left edge, where a radio button has its indicator.
    const wxPoint target = control->ClientToScreen(wxPoint(8, control->GetClientSize().y / 2));
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    ProcessEventsUntil([] { return false; }, 100);
    mouse.MouseClick();
    ProcessEventsUntil([] { return false; }, 300);
}

// A real event loop, as the program runs one, ended by a timer once `done`
// holds or the time is over.
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds) {
    const wxStopWatch clock;
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (done() || clock.Time() >= milliseconds) {
            loop.Exit();
        }
    });
    timer.Start(10);
    loop.Run();
    timer.Stop();
    return done();
}
