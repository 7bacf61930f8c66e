/*
 * Builds the fixtures that the window tests stand on and drives the real window with synthetic or
 * system-level input. Input and waiting meet in ProcessEventsUntil: a helper sends a key or click,
 * then runs an event loop there until a condition shows that the input arrived or the time is
 * over. InputArrival supplies that condition by filtering the program's events, so it has to exist
 * before the input is sent. Objects that change something outside themselves, such as HOME, system
 * colours or the event filter list, save or register it in the constructor and undo it in the
 * destructor.
 */
#include "FrameTesting.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/filepicker.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <wx/filefn.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WINDOWS__
#include <windows.h>
#endif
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "folders/PlatformPaths.h"

namespace fs = std::filesystem;

wxString WriteDividedCar(const TempFolder& logs) {
    const std::string vin = fixtures::kVin;
    for (const auto& [name, rows] :
         {std::pair{"adpmap-01-" + vin + "-a.csv", 10000}, std::pair{"01-" + vin + "-b.PLA", 10000},
          std::pair{"adpmap-17-" + vin + ".csv", 300}}) {
        logs.WriteBytes(name, fixtures::JoinLines(fixtures::MapFileLines("01", rows)));
    }
    return logs.WriteBytes("scan.txt",
                           fixtures::JoinLines({"Tuesday,15,December,2026,14:02:11", "VIN: " + vin,
                                                "Address 01: Engine", "Address 17: Instruments"}));
}

DefaultLogFolderUnderTest::DefaultLogFolderUnderTest() {
#ifndef __WINDOWS__
    // The folder is a member, so it outlives the destructor's body: HOME is put back before the
    // folder it pointed to goes away.
    m_home = std::make_unique<TempFolder>();
    // The value is copied before HOME is set, as setting it may invalidate the pointer. An unset
    // HOME leaves m_savedHome empty, which tells the destructor to unset it again rather than set
    // it to an empty text.
    if (const char* previous = std::getenv("HOME")) {
        m_savedHome = previous;
    }
    wxSetEnv("HOME", wxString::FromUTF8(m_home->Path().string()));
#endif
}

DefaultLogFolderUnderTest::~DefaultLogFolderUnderTest() {
    std::error_code ignored;
    // The deepest folder comes first, because remove takes a folder only when it is empty. One
    // that still holds files stays, and the error is dropped since a destructor must not throw.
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
    // Folder() ends with a separator, so parent_path() merely strips it: "/h/A/B/" becomes
    // "/h/A/B". With only "/h" existing, the loop then records "/h/A/B" and "/h/A". It has to run
    // before create_directories, after which nothing would be missing.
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
    // Destroy() on a top-level window only schedules the deletion. The idle pass deletes it here,
    // so that the frame doesn't live on into the next test.
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
}

wxWindow* FrameUnderTest::Control(const wxString& windowName) const {
    // Searching below m_frame keeps a control of the same name in another window from being found.
    wxWindow* control = wxWindow::FindWindowByName(windowName, m_frame);
    EXPECT_NE(control, nullptr) << windowName;
    return control;
}

wxChoice* FrameUnderTest::SegmentSelector() const {
    return dynamic_cast<wxChoice*>(Control("ID_COMBOBOX1"));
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
    // The event goes straight to the button's handlers, without mouse or focus. ProcessEvent is
    // synchronous, so the handlers have run when this method returns, including any boxes they
    // show.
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
    // SetValue changes the button without sending an event, so the event that a user's click would
    // cause is sent by hand below.
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(click);
}

void FrameUnderTest::ChooseSettingsItemByKeyboard(char letter, wxWindowID id) const {
    // A failed assertion returns from here, before any key could go to another window.
    ASSERT_TRUE(TakeKeyboardFocus());
    wxTimer chooser;
    chooser.Bind(wxEVT_TIMER, [letter](wxTimerEvent&) { wxUIActionSimulator().Char(letter); });
    const auto opened = [&](wxMenuEvent& event) {
        // The letter is sent by a timer, not right after Alt+S, so that it cannot arrive before
        // the menu is open. The timer also fires while the menu runs a loop of its own.
        chooser.StartOnce(200);
        event.Skip();
    };
    bool chosen = false;
    const auto command = [&](wxCommandEvent& event) {
        chosen = true;
        // Without Skip() the event would end here and the frame's own handler for the item would
        // not run.
        event.Skip();
    };
    m_frame->Bind(wxEVT_MENU_OPEN, opened);
    m_frame->Bind(wxEVT_MENU, command, id);
    wxUIActionSimulator().Char('S', wxMOD_ALT);
    // A failure here doesn't return, so the handlers below are still unbound. They refer to local
    // variables and must not outlive this call. Unbind finds them by the same lambda objects that
    // were bound, which is why both have names.
    EXPECT_TRUE(ProcessEventsUntil([&] { return chosen; }, 5000)) << "the menu item was not chosen";
    m_frame->Unbind(wxEVT_MENU, command, id);
    m_frame->Unbind(wxEVT_MENU_OPEN, opened);
}

// Sends the command without opening the menu, so the toolkit doesn't flip the mark of a check item
// as it does for a real choice.
void FrameUnderTest::SelectMenuItem(wxWindowID id) const {
    wxCommandEvent choice(wxEVT_MENU, id);
    choice.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(choice);
}

bool FrameUnderTest::TakeKeyboardFocus() const {
    m_frame->Raise();
    return ProcessEventsUntil([this] { return m_frame->IsActive(); }, 3000);
}

void FrameUnderTest::ClickWithTheMouse(const wxString& windowName) const {
    wxWindow* control = Control(windowName);
    // Near the left edge, where a radio button has its indicator.
    ClickAt(control->ClientToScreen(wxPoint(8, control->GetClientSize().y / 2)));
}

void FrameUnderTest::ClickAt(const wxPoint& onScreen, const std::function<bool()>& handled) const {
    m_frame->Raise();
    ProcessEventsUntil([this] { return m_frame->IsShownOnScreen() && m_frame->IsActive(); }, 3000);
    wxUIActionSimulator mouse;
    mouse.MouseMove(onScreen);
    ProcessEventsUntil([&] { return wxGetMousePosition() == onScreen; }, 3000);
    // Watching starts before the click, otherwise a quick release could be missed. An empty
    // `handled` is tested before it is called, since calling an empty std::function throws.
    const InputArrival release(wxEVT_LEFT_UP);
    mouse.MouseClick();
    ProcessEventsUntil([&] { return release.Arrived() || (handled && handled()); }, 3000);
}

InputArrival::InputArrival(wxEventType type, int keyCode) : m_type(type), m_keyCode(keyCode) {
    wxEvtHandler::AddFilter(this);
}

InputArrival::~InputArrival() {
    wxEvtHandler::RemoveFilter(this);
}

int InputArrival::FilterEvent(wxEvent& event) {
    // The cast is reached only with a key code given, so a nonzero code must go with a key event
    // type.
    if (event.GetEventType() == m_type &&
        (m_keyCode == 0 || static_cast<wxKeyEvent&>(event).GetKeyCode() == m_keyCode)) {
        m_arrived = true;
    }
    // Event_Skip lets the event go on to its normal handlers; the filter only looks.
    return Event_Skip;
}

void PressKey(int key, int modifiers) {
    // Key-up events carry the upper-case code of a letter, so `key` has to be 'N' rather than 'n',
    // or the wait runs its full 3 s.
    const InputArrival release(wxEVT_KEY_UP, key);
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    ProcessEventsUntil([&] { return release.Arrived(); }, 3000);
}

// A real event loop, as the program runs one, ended by a timer once `done`
// holds or the time is over.
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds) {
    const wxStopWatch clock;
    wxGUIEventLoop loop;
    wxTimer timer;
    // The condition is asked about every 10 ms, first after one tick, so some events are handled
    // even if it holds already. It is asked once more after the loop, so `done` must bear repeated
    // calls.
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

void SendKey(int key) {
    wxUIActionSimulator().Char(key);
}

int RunWithKeys(wxDialog& dialog, const std::vector<Step>& steps) {
    dialog.SetName(dialog.GetName() + " (driven for real)");
    wxTimer timer;
    size_t next = 0;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        // Ticks come every 100 ms, so the first step waits up to about 3 s for the dialog to
        // become active and then goes ahead anyway.
        if (next == 0 && !dialog.IsActive() && ticks < 30) {
            dialog.Raise();
            return;
        }
        if (next > 0 && next < steps.size() && !steps[next - 1].done() && ticks < 20) {
            return;
        }
        if (next < steps.size()) {
            ticks = 0;
            // `next` is raised before act() runs, so a tick that arrives inside a loop run by the
            // step doesn't start the same step twice.
            steps[next++].act();
        } else if (ticks > 20) {
            // The last step's `done` is not asked, as that step is expected to close the dialog.
            // If it is still open at the 21st tick after it, about 2.1 s, it is aborted so that
            // the test cannot hang.
            dialog.EndModal(wxID_ABORT);
        }
    });
    timer.Start(100);
    const int result = dialog.ShowModal();
    timer.Stop();
    return result;
}

bool IsListOpen(const wxChoice& choice) {
#ifdef __WXGTK__
    // g_object_get writes a whole gboolean, which is an int, so a C++ bool would be too small
    // here.
    gboolean shown = FALSE;
    g_object_get(G_OBJECT(choice.GetHandle()), "popup-shown", &shown, nullptr);
    return shown != FALSE;
#else
    return ::SendMessage(choice.GetHWND(), CB_GETDROPPEDSTATE, 0, 0) != 0;
#endif
}

void CloseList(wxChoice& choice) {
#ifdef __WXGTK__
    gtk_combo_box_popdown(GTK_COMBO_BOX(choice.GetHandle()));
#else
    ::SendMessage(choice.GetHWND(), CB_SHOWDROPDOWN, FALSE, 0);
#endif
    ProcessEventsUntil([&] { return !IsListOpen(choice); }, 2000);
}

wxImage CaptureScreen(const wxRect& onScreen) {
#ifdef __WINDOWS__
    wxScreenDC screen;
    wxBitmap bitmap(onScreen.GetSize());
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, onScreen.width, onScreen.height, &screen, onScreen.x, onScreen.y);
    // The bitmap is released from the DC before it is read, since Windows doesn't allow reliable
    // access to one still selected.
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
#else
    // The X server's own picture of the screen, as a screenshot tool takes it.
    const TempFolder folder;
    const wxString file = folder.File("screen.ppm");
    // A rectangle of 300x200 at (10, 20) gives "-crop 300x200+10+20"; +repage then drops the
    // offset from the picture.
    const wxString command =
        wxString::Format("import -window root -crop %dx%d+%d+%d +repage -depth 8 ppm:%s",
                         onScreen.width, onScreen.height, onScreen.x, onScreen.y, file);
    // Left enabled: a disabled window would be drawn greyed.
    if (wxExecute(command, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0) {
        // A failed command gives an invalid image, which callers can tell by IsOk().
        return {};
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNM) == nullptr) {
        wxImage::AddHandler(new wxPNMHandler());
    }
    return wxImage(file, wxBITMAP_TYPE_PNM);
#endif
}

wxSize MeasuredBestSize(wxWindow& control) {
    // The minimum stays cleared after the call, so measuring changes the control. The cached best
    // size is dropped too, or an old measurement could come back.
    control.SetMinSize(wxDefaultSize);
    control.InvalidateBestSize();
    return control.GetBestSize();
}

bool HasKeyboardFocus(const wxWindow& control) {
#ifdef __WXGTK__
    GtkWidget* widget = control.GetHandle();
    // This is the focus inside its own top-level window, which GTK reports even while that window
    // is not the active one.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
    return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
#else
    return wxWindow::FindFocus() == &control;
#endif
}

#ifdef __WINDOWS__
namespace {
// The two arrays are matched by index: both texts turn white, button face and window black. The
// saved colours follow the same order, so a new element needs its colour at the same place.
const int kHighContrastElements[] = {COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_BTNFACE, COLOR_WINDOW};
const COLORREF kHighContrastColours[] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0),
                                         RGB(0, 0, 0)};

// Windows tells every top-level window of a change of the system's colours;
// Wine's SetSysColors changes them without a word, so the test tells this
// process's windows.
void AnnounceColourChange() {
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            ::SendMessage(window, WM_SYSCOLORCHANGE, 0, 0);
            return TRUE;
        },
        0);
}
}  // namespace
#endif

HighContrastWhileInScope::HighContrastWhileInScope() {
#ifdef __WXGTK__
    gchar* theme = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &theme, nullptr);
    // A null theme name needs the fallback, since a std::string cannot be built from null.
    // g_object_get hands over a copy, which is freed once it is stored.
    m_savedTheme = theme != nullptr ? theme : "Adwaita";
    g_free(theme);
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", "HighContrastInverse", nullptr);
#else
    // The old colours are read before SetSysColors overwrites them.
    for (const int element : kHighContrastElements) {
        m_savedColours.push_back(::GetSysColor(element));
    }
    ::SetSysColors(static_cast<int>(std::size(kHighContrastElements)), kHighContrastElements,
                   kHighContrastColours);
    AnnounceColourChange();
#endif
}

HighContrastWhileInScope::~HighContrastWhileInScope() {
#ifdef __WXGTK__
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", m_savedTheme.c_str(), nullptr);
#else
    std::vector<COLORREF> saved(m_savedColours.begin(), m_savedColours.end());
    ::SetSysColors(static_cast<int>(saved.size()), kHighContrastElements, saved.data());
    AnnounceColourChange();
#endif
}
