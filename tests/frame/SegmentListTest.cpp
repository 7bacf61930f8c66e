// The segment list beside "Copy!": wholly inside the window, opened by a
// click anywhere on it and from the keyboard.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <iterator>

#include "ControlGeometry.h"
#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "TempFolder.h"

namespace {

// Where the list is laid out at 96 DPI, in the panel.
const wxRect kListPlace(178, 159, 40, 30);

class SegmentList : public ::testing::Test {
  protected:
    void SetUp() override {
        window.PickLogFile(WriteDividedCar(logs));
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                      ExpectMessageHolding("segment: 1."));
        ASSERT_TRUE(window.SegmentSelector()->IsShown());
        ASSERT_TRUE(window.TakeKeyboardFocus());
    }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
};

TEST_F(SegmentList, LiesInsideTheWindowAndOpensWithAClickOnItsPlace) {
    wxChoice& list = *window.SegmentSelector();
    wxWindow* panel = window.Control("ID_PANEL1");
    const wxRect inside(panel->GetClientSize());
    EXPECT_TRUE(inside.Contains(list.GetRect()))
        << "list at " << list.GetRect().x << "," << list.GetRect().y << " size "
        << list.GetRect().width << "x" << list.GetRect().height << " in a panel of " << inside.width
        << "x" << inside.height;
    const wxSize dpi = window.Frame().GetDPI();
    const wxPoint centre = ScaleToDpi(
        wxPoint(kListPlace.x + kListPlace.width / 2, kListPlace.y + kListPlace.height / 2), dpi);
    window.ClickAt(panel->ClientToScreen(centre), [&] { return IsListOpen(list); });
    EXPECT_TRUE(ProcessEventsUntil([&] { return IsListOpen(list); }, 3000));
    CloseList(list);
}

// GTK opens the list with Alt+Down, Windows with F4 and Alt+Down.
TEST_F(SegmentList, OpensFromTheKeyboard) {
    wxChoice& list = *window.SegmentSelector();
    struct Key {
        int code;
        int modifiers;
    };
    std::vector<Key> keys{{WXK_DOWN, wxMOD_ALT}};
#ifdef __WINDOWS__
    keys.push_back({WXK_F4, wxMOD_NONE});
#endif
    for (const Key& key : keys) {
        list.SetFocus();
        ProcessEventsUntil([&] { return HasKeyboardFocus(list); }, 2000);
        wxUIActionSimulator keyboard;
        keyboard.Char(key.code, key.modifiers);
        EXPECT_TRUE(ProcessEventsUntil([&] { return IsListOpen(list); }, 3000))
            << "key " << key.code;
        CloseList(list);
    }
}

// A change of what the post is made of (the mode, the limit) takes the list
// away until the next press composes the post again. (A change of the hiding
// composes the post again at once, the list with it.)
TEST_F(SegmentList, GoesAwayUntilThePostIsComposedAgain) {
    const std::function<void()> changes[] = {
        [&] { window.ChooseMode(true); },
        [&] {
            wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM3),
                          ChooseLimit("PostLimitphpBB"));
        },
        [&] {
            wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM3),
                          ChooseLimit("PostLimitLines"));
        },
        [&] { window.ChooseMode(false); },
    };
    for (std::size_t n = 0; n < std::size(changes); ++n) {
        changes[n]();
        EXPECT_FALSE(window.SegmentSelector()->IsShown()) << "change " << n;
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("").Optional(),
                      ExpectMessageHolding("").Optional());
    }
}

// A log put into the field shows its own name, the end of its path.
TEST(LogFileField, ShowsTheEndOfThePath) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    const wxString log = logs.File(std::string(120, 'd') + "-Log-WVWZZZ1KZAW000123.txt");
    window.Frame().PutLogFileInField(log);
    auto* picker = dynamic_cast<wxFilePickerCtrl*>(window.Control("ID_FILEPICKERCTRL1"));
    ASSERT_NE(picker, nullptr);
    wxTextCtrl* text = picker->GetTextCtrl();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), log);
    EXPECT_EQ(text->GetInsertionPoint(), text->GetLastPosition());
}

}  // namespace
