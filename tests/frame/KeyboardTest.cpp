// The window used with the keyboard alone: real key presses through the
// system's input, handled in a real event loop.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <vector>

#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

const std::string kVin = fixtures::kVin;

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.TakeKeyboardFocus()); }

    // Presses the key (with its modifiers) and lets the window handle it.
    static void Press(int key, int modifiers = wxMOD_NONE) { PressKey(key, modifiers); }

    // Tabs until the control of that name has the focus, at most once round
    // the window; false when it never does.
    bool TabTo(const wxString& name) const {
        for (int n = 0; n < kTabStops && Focused() != name; ++n) {
            const wxString before = Focused();
            Press(WXK_TAB);
            ProcessEventsUntil([&] { return Focused() != before; }, 2000);
        }
        return Focused() == name;
    }
    static constexpr int kTabStops = 8;

    // What has the focus, named as the user sees it.
    wxString Focused() const {
        const wxWindow* focus = wxWindow::FindFocus();
        auto* picker = dynamic_cast<wxFilePickerCtrl*>(window.Control("ID_FILEPICKERCTRL1"));
        if (HasKeyboardFocus(*window.SegmentSelector())) {
            return "segment list";
        }
        if (focus == nullptr) {
            return "nothing";
        }
        if (focus == picker->GetTextCtrl()) {
            return "log field";
        }
        if (focus == picker->GetPickerCtrl()) {
            return "Browse";
        }
        return focus->GetLabel();
    }

    // Tab (or Shift+Tab) once for each name, which must then have the focus.
    void ExpectTabVisits(const std::vector<wxString>& names, int modifiers = wxMOD_NONE) const {
        for (const wxString& name : names) {
            Press(WXK_TAB, modifiers);
            ProcessEventsUntil([&] { return Focused() == name; }, 2000);
            EXPECT_EQ(Focused(), name)
                << (modifiers == wxMOD_SHIFT ? "after Shift+Tab" : "after Tab");
        }
    }

    wxString WriteCarWithOneMap() const {
        logs.WriteBytes("adpmap-01-" + kVin + ".csv",
                        fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
        return logs.WriteBytes("scan.txt",
                               fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
};

TEST_F(Keyboard, FocusStartsInTheLogFieldAndTabGoesTopToBottom) {
    EXPECT_EQ(Focused(), "log field");
    // The selected mode is the one Tab reaches; the hidden segment list is left out.
    ExpectTabVisits({"Browse", "Adaptations", "Copy!", "Quick Help Guide", "log field"});
    ExpectTabVisits({"Quick Help Guide", "Copy!", "Adaptations", "Browse", "log field"},
                    wxMOD_SHIFT);
}

TEST_F(Keyboard, TabReachesTheSegmentListOfADividedPost) {
    window.PickLogFile(WriteDividedCar(logs));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    ASSERT_TRUE(window.SegmentSelector()->IsShown());
    window.Control("ID_BUTTON2")->SetFocus();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Focused() == "Copy!"; }, 2000));
    ExpectTabVisits({"segment list", "Quick Help Guide", "log field"});
    ExpectTabVisits({"Quick Help Guide", "segment list", "Copy!"}, wxMOD_SHIFT);
}

// Enter in the log field, Enter on a mode, and Space or Enter on "Copy!"
// itself: each presses "Copy!" once.
TEST_F(Keyboard, EnterAndSpacePressCopy) {
    window.PickLogFile(WriteCarWithOneMap());
    const wxString result = "Found 1 matching files!\n 30 Lines copied";
    const struct {
        const char* where;
        int key;
    } cases[] = {
        {"log field", WXK_RETURN},
        {"Adaptations", WXK_RETURN},
        {"Copy!", WXK_SPACE},
        {"Copy!", WXK_RETURN},
    };
    for (const auto& c : cases) {
        window.ChooseMode(true);  // a change of mode: the next press composes anew
        window.ChooseMode(false);
        ASSERT_TRUE(TabTo(c.where));
        wxTEST_DIALOG(Press(c.key), ExpectMessageBox("Copy Successful", result));
        if (HasFailure()) {
            ADD_FAILURE() << "key " << c.key << " on " << c.where;
            return;
        }
    }
}

// The arrow keys move between the two modes. GTK selects the button the
// focus moves to; Wine moves the focus only (Windows itself selects it too).
TEST_F(Keyboard, ArrowKeysMoveBetweenTheModes) {
    auto* measuringValues = dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON1"));
    auto* adaptations = dynamic_cast<wxRadioButton*>(window.Control("ID_RADIOBUTTON2"));
    ASSERT_TRUE(TabTo("Adaptations"));
    Press(WXK_UP);
    EXPECT_EQ(Focused(), "Measuring Values");
#ifdef __WXGTK__
    EXPECT_TRUE(measuringValues->GetValue());
    EXPECT_FALSE(adaptations->GetValue());
#else
    EXPECT_FALSE(measuringValues->GetValue());
    EXPECT_TRUE(adaptations->GetValue());
    Press(WXK_SPACE);  // Space selects the focused button
    EXPECT_TRUE(measuringValues->GetValue());
#endif
    Press(WXK_DOWN);
    EXPECT_EQ(Focused(), "Adaptations");
}

// Ctrl+L puts the newest scan log of the log folder into the field; with
// none there, a box says so and the field stays as it was.
TEST_F(Keyboard, CtrlLOpensTheNewestScanLog) {
    wxTEST_DIALOG(Press('L', wxMOD_CONTROL),
                  ExpectMessageBox("Open Newest Scan Log",
                                   "No scan log with a VIN was found in the log folder."));
    EXPECT_EQ(window.LogFilePath(), wxString());

    const wxString log = WriteCarWithOneMap();
    Press('L', wxMOD_CONTROL);
    EXPECT_TRUE(ProcessEventsUntil([&] { return window.LogFilePath() == log; }, 2000))
        << window.LogFilePath();
}

// Alt+F and Alt+S open the File and the Settings menus. Each menu is
// closed again with Escape once it has opened (on Windows the open menu runs
// a loop of its own until then).
TEST_F(Keyboard, MnemonicsOpenTheMenus) {
    QuillaneFrame& frame = window.Frame();
    wxMenuBar* menus = frame.GetMenuBar();
    std::vector<wxString> opened;
    size_t closed = 0;
    wxTimer closer;
    closer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
        keys.Char(WXK_ESCAPE);
    });
    frame.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        for (size_t n = 0; n < menus->GetMenuCount(); ++n) {
            if (menus->GetMenu(n) == event.GetMenu()) {
                opened.push_back(menus->GetMenuLabelText(n));
                closer.StartOnce(200);
            }
        }
        event.Skip();
    });
    frame.Bind(wxEVT_MENU_CLOSE, [&](wxMenuEvent& event) {
        ++closed;
        event.Skip();
    });
    for (const int key : {'F', 'S'}) {
        const size_t before = opened.size();
        // Not PressKey: the key's release goes to the open menu.
        wxUIActionSimulator().Char(key, wxMOD_ALT);
        ProcessEventsUntil([&] { return opened.size() > before; }, 2000);
        ProcessEventsUntil([&] { return closed >= opened.size(); }, 2000);
        ASSERT_TRUE(window.TakeKeyboardFocus());
    }
    EXPECT_EQ(opened, (std::vector<wxString>{"File", "Settings"}));
}

}  // namespace
