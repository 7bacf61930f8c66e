#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>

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
    SettingsFileBesideExecutable settings{"LogDirectory: " + Native("/data/Dovrel Logs/") + "\r\n"};
    FrameUnderTest window;
};

TEST_F(MainWindow, ShowsItsControlsAsLaidOut) {
    QuillaneFrame& frame = window.Frame();
    EXPECT_EQ(frame.GetTitle(), "CM Tovrisk 0.8");
    EXPECT_EQ(frame.GetBackgroundColour(), wxColour(204, 224, 224));

    const struct {
        const char* name;
        wxPoint position;
        wxSize size;
    } controls[] = {
        {"ID_RADIOBUTTON1", {80, 80}, {128, 24}},    {"ID_RADIOBUTTON2", {80, 112}, {128, 16}},
        {"ID_COMBOBOX1", {178, 159}, {40, 30}},      {"ID_BUTTON2", {96, 144}, {80, 56}},
        {"ID_FILEPICKERCTRL1", {16, 48}, {264, 23}}, {"Quick Help Guide", {90, 210}, wxDefaultSize},
    };
    wxWindow* panel = window.Control("ID_PANEL1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(204, 224, 224));
    for (const auto& c : controls) {
        wxWindow* control = window.Control(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetParent(), panel) << c.name;
        EXPECT_EQ(control->GetPosition(), c.position) << c.name;
        if (c.size == wxDefaultSize) {
            continue;
        }
        // Every label fits: no control is smaller than it needs to be.
        const wxSize size = control->GetSize();
        const wxSize best = control->GetBestSize();
#ifdef __WINDOWS__
        // Windows gives a combo box the height of its font, whatever is asked.
        if (wxString(c.name) == "ID_COMBOBOX1") {
            EXPECT_EQ(size.x, c.size.x);
            continue;
        }
        // Windows keeps the sizes exactly as laid out.
        EXPECT_EQ(size, c.size) << c.name;
#else
        // GTK grows a control to its best size only where that is larger.
        wxSize grown = c.size;
        grown.IncTo(best);
        EXPECT_EQ(size, grown) << c.name;
#endif
        EXPECT_GE(size.x, best.x) << c.name;
        EXPECT_GE(size.y, best.y) << c.name;
    }
    // Creation order is the tab order.
    const wxWindowList& children = panel->GetChildren();
    const char* order[] = {"ID_RADIOBUTTON1", "ID_RADIOBUTTON2",    "ID_COMBOBOX1",
                           "ID_BUTTON2",      "ID_FILEPICKERCTRL1", "Quick Help Guide"};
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
    EXPECT_TRUE(window.SegmentSelector()->HasFlag(wxCB_READONLY));
    EXPECT_TRUE(
        dynamic_cast<wxFilePickerCtrl*>(window.Control("ID_FILEPICKERCTRL1"))->GetPath().empty());
    EXPECT_EQ(window.StatusText(), "Current folder: " + Native("/data/Dovrel Logs/"));
    EXPECT_EQ(window.Frame().GetStatusBar()->GetFieldsCount(), 1);
}

TEST_F(MainWindow, MenusCarryTheirLabelsAndHelp) {
    wxMenuBar* menus = window.Frame().GetMenuBar();
    ASSERT_EQ(menus->GetMenuCount(), 2u);
    EXPECT_EQ(menus->GetMenuLabel(0), "&File");
    EXPECT_EQ(menus->GetMenuLabel(1), "Settings");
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
}

TEST_F(MainWindow, KeepsItsFixedSize) {
    QuillaneFrame& frame = window.Frame();
    wxTheApp->Yield();
    EXPECT_EQ(frame.GetSize(), wxSize(300, 325));
    EXPECT_EQ(frame.GetMinSize(), wxSize(300, 325));
    EXPECT_EQ(frame.GetMaxSize(), wxSize(300, 325));
#ifdef __WINDOWS__
    // Dragging the border is bounded by the limits the window gives Windows.
    MINMAXINFO limits{};
    ::SendMessage(frame.GetHWND(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 300);
    EXPECT_EQ(limits.ptMinTrackSize.y, 325);
    EXPECT_EQ(limits.ptMaxTrackSize.x, 300);
    EXPECT_EQ(limits.ptMaxTrackSize.y, 325);
#else
    // The window manager's size hints hold any resize to the limits.
    frame.SetSize(600, 500);
    wxTheApp->Yield();
    EXPECT_EQ(frame.GetSize(), wxSize(300, 325));
    frame.SetSize(100, 100);
    EXPECT_EQ(frame.GetSize(), wxSize(300, 325));
#endif
}

TEST_F(MainWindow, QuitClosesTheWindow) {
    window.SelectMenuItem(QuillaneFrame::ID_MENUITEM1);
    // Closing a top-level window queues it for deletion at the next idle time.
    EXPECT_TRUE(wxPendingDelete.Member(&window.Frame()));
}

}  // namespace
