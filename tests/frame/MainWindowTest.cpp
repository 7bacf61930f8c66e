#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <cmath>
#include <fstream>
#include <memory>

#ifdef __WINDOWS__
#include <windows.h>
#endif

#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace {

class MainWindow : public ::testing::Test {
  protected:
    SettingsFileBesideExecutable settings{SettingsLineFor(Native("/data/Dovrel Logs/"))};
    FrameUnderTest window;
};

// The window's layout at 96 DPI.
const wxSize kWindowSize(300, 325);
const struct {
    const char* name;
    wxPoint position;
    wxSize size;
} kControls[] = {
    {"ID_RADIOBUTTON1", {80, 80}, {128, 24}},    {"ID_RADIOBUTTON2", {80, 112}, {128, 16}},
    {"ID_COMBOBOX1", {178, 159}, {40, 30}},      {"ID_BUTTON2", {96, 144}, {80, 56}},
    {"ID_FILEPICKERCTRL1", {16, 48}, {264, 23}}, {"Quick Help Guide", {90, 210}, wxDefaultSize},
};

// A length of the 96-DPI layout at `dpi`: Windows scales it, GTK keeps it.
int AtDpi(int length, int dpi) {
#ifdef __WINDOWS__
    return static_cast<int>(std::lround(length * dpi / 96.0));
#else
    (void)dpi;
    return length;
#endif
}

// Within a pixel of the layout scaled to `dpi`.
void ExpectScaled(const wxSize& actual, const wxSize& laidOut, int dpi, const char* what) {
    EXPECT_NEAR(actual.x, AtDpi(laidOut.x, dpi), 1) << what << " at " << dpi << " DPI";
    EXPECT_NEAR(actual.y, AtDpi(laidOut.y, dpi), 1) << what << " at " << dpi << " DPI";
}

// Every control at its place for `dpi`, and every label fits its control.
void ExpectControlsLaidOutFor(const FrameUnderTest& window, int dpi) {
    wxWindow* panel = window.Control("ID_PANEL1");
    ASSERT_NE(panel, nullptr);
    for (const auto& c : kControls) {
        wxWindow* control = window.Control(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetParent(), panel) << c.name;
        const wxPoint position = control->GetPosition();
        ExpectScaled({position.x, position.y}, {c.position.x, c.position.y}, dpi, c.name);
        const wxSize size = control->GetSize();
        const wxSize best = MeasuredBestSize(*control);
        if (c.size == wxDefaultSize) {
            EXPECT_EQ(size, best) << c.name;
            continue;
        }
#ifdef __WINDOWS__
        // Windows gives a combo box the height of its font, whatever is asked.
        if (wxString(c.name) == "ID_COMBOBOX1") {
            EXPECT_NEAR(size.x, AtDpi(c.size.x, dpi), 1) << c.name;
            continue;
        }
        // Windows keeps the sizes as laid out.
        ExpectScaled(size, c.size, dpi, c.name);
#else
        // GTK grows a control to its best size only where that is larger.
        wxSize grown = c.size;
        grown.IncTo(best);
        EXPECT_EQ(size, grown) << c.name;
#endif
        EXPECT_GE(size.x, best.x) << c.name << " at " << dpi << " DPI";
        EXPECT_GE(size.y, best.y) << c.name << " at " << dpi << " DPI";
    }
}

TEST_F(MainWindow, ShowsItsControlsAsLaidOut) {
    QuillaneFrame& frame = window.Frame();
    EXPECT_EQ(frame.GetTitle(), "CM Tovrisk " TOVRISK_VERSION);
    EXPECT_EQ(frame.GetBackgroundColour(), wxColour(204, 224, 224));
    wxWindow* panel = window.Control("ID_PANEL1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(204, 224, 224));
    ExpectControlsLaidOutFor(window, frame.GetDPI().y);

    // Creation order is the tab order: top to bottom, the help link last.
    const wxWindowList& children = panel->GetChildren();
    const char* order[] = {"ID_FILEPICKERCTRL1", "ID_RADIOBUTTON1", "ID_RADIOBUTTON2",
                           "ID_BUTTON2",         "ID_COMBOBOX1",    "Quick Help Guide"};
    ASSERT_EQ(children.size(), 6u);
    size_t n = 0;
    for (const wxWindow* child : children) {
        EXPECT_EQ(child->GetName(), order[n++]);
    }

    EXPECT_EQ(dynamic_cast<wxButton*>(window.Control("ID_BUTTON2"))->GetLabel(), "Copy!");
    EXPECT_EQ(dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON1"))->GetLabel(),
              "Measuring Values");
    EXPECT_EQ(dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON2"))->GetLabel(),
              "Adaptations");
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(window.Control("Quick Help Guide"));
    EXPECT_EQ(link->GetLabel(), "Quick Help Guide");
    EXPECT_TRUE(link->GetURL().StartsWith("file:"));
    EXPECT_TRUE(link->GetURL().EndsWith("help/quick-help.html"));
    EXPECT_EQ(link->GetWindowStyleFlag() & wxHL_CONTEXTMENU, 0);
}

TEST_F(MainWindow, StartsInAdaptationsModeWithTheSelectorHidden) {
    EXPECT_FALSE(dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON1"))->GetValue());
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON2"))->GetValue());
    EXPECT_FALSE(window.SegmentSelector()->IsShown());
    EXPECT_EQ(window.SegmentSelector()->GetCount(), 0u);
    EXPECT_TRUE(
        dynamic_cast<wxFilePickerCtrl*>(window.Control("ID_FILEPICKERCTRL1"))->GetPath().empty());
    EXPECT_EQ(window.StatusText(), "Current folder: " + Native("/data/Dovrel Logs/"));
    EXPECT_EQ(window.Frame().GetStatusBar()->GetFieldsCount(), 1);
}

TEST_F(MainWindow, MenusCarryTheirLabelsAndHelp) {
    wxMenuBar* menus = window.Frame().GetMenuBar();
    ASSERT_EQ(menus->GetMenuCount(), 2u);
    EXPECT_EQ(menus->GetMenuLabel(0), "&File");
    EXPECT_EQ(menus->GetMenuLabel(1), "&Settings");
    wxMenuItem* quit = menus->FindItem(QuillaneFrame::ID_MENUITEM1);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->GetItemLabelText(), "Quit");
    const std::unique_ptr<wxAcceleratorEntry> accel(quit->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(accel->GetKeyCode(), WXK_F4);
    EXPECT_EQ(quit->GetHelp(), "Quit the application");
    wxMenuItem* select = menus->FindItem(QuillaneFrame::ID_MENUITEM2);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetItemLabel(), "Select Map Folder");
    EXPECT_EQ(select->GetHelp(), "Select the folder Map files are saved");

    // Above Quit: the newest scan log, with Ctrl+L, the post's contents,
    // with Ctrl+I, and the next segment, with Ctrl+N; below the folder: the limit, then hiding the
    // identifiers.
    wxMenu* file = menus->GetMenu(0);
    ASSERT_EQ(file->GetMenuItemCount(), 4u);
    wxMenuItem* newest = file->FindItemByPosition(0);
    EXPECT_EQ(newest->GetId(), QuillaneFrame::ID_MENUITEM4);
    EXPECT_EQ(newest->GetItemLabelText(), "Open Newest Scan Log");
    const std::unique_ptr<wxAcceleratorEntry> ctrlL(newest->GetAccel());
    ASSERT_NE(ctrlL, nullptr);
    EXPECT_EQ(ctrlL->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(ctrlL->GetKeyCode(), 'L');
    wxMenuItem* contents = file->FindItemByPosition(1);
    EXPECT_EQ(contents->GetItemLabelText(), "Post Contents");
    const std::unique_ptr<wxAcceleratorEntry> ctrlI(contents->GetAccel());
    ASSERT_NE(ctrlI, nullptr);
    EXPECT_EQ(ctrlI->GetKeyCode(), 'I');
    // Below it the next segment, with Ctrl+N, off until a divided post.
    wxMenuItem* next = file->FindItemByPosition(2);
    EXPECT_EQ(next->GetItemLabelText(), "Copy Next Segment");
    const std::unique_ptr<wxAcceleratorEntry> ctrlN(next->GetAccel());
    ASSERT_NE(ctrlN, nullptr);
    EXPECT_EQ(ctrlN->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(ctrlN->GetKeyCode(), 'N');
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_EQ(file->FindItemByPosition(3)->GetId(), QuillaneFrame::ID_MENUITEM1);
    EXPECT_EQ(menus->GetMenu(1)->FindItemByPosition(1)->GetItemLabelText(), "Forum Post Limit...");
    wxMenuItem* hide = menus->GetMenu(1)->FindItemByPosition(2);
    EXPECT_EQ(hide->GetItemLabelText(), "Hide Identifiers");
    EXPECT_TRUE(hide->IsCheckable());
    EXPECT_EQ(menus->GetMenu(1)->FindItemByPosition(3)->GetItemLabelText(), "Words to Hide...");
}

TEST_F(MainWindow, KeepsItsFixedSize) {
    QuillaneFrame& frame = window.Frame();
    wxTheApp->Yield();
    const int dpi = frame.GetDPI().y;
    const wxSize size(AtDpi(kWindowSize.x, dpi), AtDpi(kWindowSize.y, dpi));
    ExpectScaled(frame.GetSize(), kWindowSize, dpi, "window");
    EXPECT_EQ(frame.GetSize(), size);
    EXPECT_EQ(frame.GetMinSize(), size);
    EXPECT_EQ(frame.GetMaxSize(), size);
#ifdef __WINDOWS__
    // Dragging the border is bounded by the limits the window gives Windows.
    MINMAXINFO limits{};
    ::SendMessage(frame.GetHWND(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, size.x);
    EXPECT_EQ(limits.ptMinTrackSize.y, size.y);
    EXPECT_EQ(limits.ptMaxTrackSize.x, size.x);
    EXPECT_EQ(limits.ptMaxTrackSize.y, size.y);
#else
    // The window manager's size hints hold any resize to the limits.
    frame.SetSize(600, 500);
    wxTheApp->Yield();
    EXPECT_EQ(frame.GetSize(), size);
    frame.SetSize(100, 100);
    EXPECT_EQ(frame.GetSize(), size);
#endif
}

// What the toolkit sends when the window moves to a monitor of another
// scaling: the controls and the size limits follow the new DPI.
TEST_F(MainWindow, FollowsAChangeOfDpi) {
    QuillaneFrame& frame = window.Frame();
    const wxSize dpi = frame.GetDPI();
    const wxSize larger = dpi * 3 / 2;
    wxDPIChangedEvent change(dpi, larger);
    change.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(change);
    ExpectControlsLaidOutFor(window, larger.y);
    ExpectScaled(frame.GetMinSize(), kWindowSize, larger.y, "minimum size");
    ExpectScaled(frame.GetMaxSize(), kWindowSize, larger.y, "maximum size");
}

// Run once for each display scaling by tests/process/dpi_scaling.sh, which
// sets the DPI before the program starts and names it in TOVRISK_EXPECTED_DPI.
// Writes the measurements to TOVRISK_DPI_REPORT for the script's table.
TEST_F(MainWindow, DISABLED_StartsAtTheDisplaysDpi) {
    wxString expected;
    if (!wxGetEnv("TOVRISK_EXPECTED_DPI", &expected)) {
        FAIL() << "TOVRISK_EXPECTED_DPI is not set: run by tests/process/dpi_scaling.sh, which "
                  "sets the display's DPI before the program starts and names it there";
    }
    QuillaneFrame& frame = window.Frame();
    const int dpi = frame.GetDPI().y;
    EXPECT_EQ(wxString::Format("%d", dpi), expected);
    wxString report;
    if (wxGetEnv("TOVRISK_DPI_REPORT", &report)) {
        wxWindow* radio = window.Control("ID_RADIOBUTTON1");
        const wxSize text = radio->GetTextExtent("Measuring Values");
        const wxSize best = MeasuredBestSize(*radio);
        std::ofstream(report.ToStdString(), std::ios::app)
            << dpi << ' ' << frame.GetSize().x << ' ' << frame.GetSize().y << ' '
            << radio->GetSize().x << ' ' << radio->GetSize().y << ' ' << best.x << ' ' << best.y
            << ' ' << text.x << ' ' << text.y << '\n';
    }
}

TEST_F(MainWindow, QuitClosesTheWindow) {
    window.SelectMenuItem(QuillaneFrame::ID_MENUITEM1);
    // Closing a top-level window queues it for deletion at the next idle time.
    EXPECT_TRUE(wxPendingDelete.Member(&window.Frame()));
}

}  // namespace

namespace {

// A log folder of more than 200 characters, longer than the window: the
// status bar shortens it in its
// middle, so that the folder's own name at its end stays in view (its
// accessible name, the whole folder, is read by
// tests/process/accessible_names.sh).
TEST(StatusBar, ALongFolderIsShortenedInItsMiddleKeepingItsOwnName) {
    const wxString folder =
        Native("/data/Dovrel workshop logs kept since the first scans of the year/" +
               std::string(140, 'a') + "/Dovrel Logs/");
    SettingsFileBesideExecutable settings{SettingsLineFor(folder)};
    FrameUnderTest window;
    wxStatusBar* bar = window.Frame().GetStatusBar();
    const wxString text = "Current folder: " + folder;
    EXPECT_EQ(bar->GetStatusText(0), text);
    EXPECT_TRUE(ProcessEventsUntil([&] { return bar->GetField(0).IsEllipsized(); }, 3000))
        << "the folder is longer than the window and shown whole";

    // What the bar draws in its field: the start, an ellipsis, the end.
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(0, field));
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    const wxString shown = wxControl::Ellipsize(text, dc, wxELLIPSIZE_MIDDLE, field.width);
    EXPECT_TRUE(shown.StartsWith("Current")) << shown;
    EXPECT_TRUE(shown.EndsWith("/Dovrel Logs" + wxString(wxFILE_SEP_PATH)) ||
                shown.EndsWith("\\Dovrel Logs" + wxString(wxFILE_SEP_PATH)))
        << shown << " in " << field.width << " pixels";
}

}  // namespace
