// Post Contents opened by the program and driven with real keys.
#include "PostContentsDriving.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "FrameTesting.h"
#include "PostContentsDialog.h"

// Drives the dialog from inside its own event loop: a timer finds the open window, runs the
// caller's callback on its list, then sends Escape. Within the callback, rows are reached by arrow
// keys, toggled, and copied into a plain struct that outlives the window.
ShownRows RowsShown(const wxCheckListBox& list) {
    ShownRows shown;
    for (unsigned n = 0; n < list.GetCount(); ++n) {
        shown.texts.push_back(list.GetString(n));
        shown.checked.push_back(list.IsChecked(n));
    }
    // The labels are looked up under the list's parent, and a missing one reads as empty text.
    const auto labelOf = [&list](const char* name) {
        const wxWindow* label = wxWindow::FindWindowByName(name, list.GetParent());
        return label != nullptr ? label->GetLabel() : wxString();
    };
    shown.scanLog = labelOf("PostContentsScanLog");
    shown.total = labelOf("PostContentsTotal");
    shown.saved = labelOf("PostContentsSaved");
    const wxWindow* hidden = wxWindow::FindWindowByName("PostContentsHidden", list.GetParent());
    if (hidden != nullptr && hidden->IsShown()) {
        shown.hidden = hidden->GetLabel();
    }
    return shown;
}

void MoveTo(const wxCheckListBox& list, unsigned row) {
    // With nothing selected the selection is -1, so Down is pressed first; from 0 to row 2 takes
    // two Downs. The 40 tries bound the loop if keys have no effect.
    for (int tries = 0; tries < 40 && list.GetSelection() != static_cast<int>(row); ++tries) {
        PressKey(list.GetSelection() < static_cast<int>(row) ? WXK_DOWN : WXK_UP);
    }
    EXPECT_EQ(list.GetSelection(), static_cast<int>(row));
}

void ToggleWithSpace(wxCheckListBox& list, unsigned row) {
    MoveTo(list, row);
    // Read before the key, since the wait ends when the row's text differs, not its check mark.
    const wxString before = list.GetString(row);
    PressKey(WXK_SPACE);
    EXPECT_TRUE(ProcessEventsUntil([&] { return list.GetString(row) != before; }, 5000))
        << "row " << row << " did not change: " << before;
}

namespace {

PostContentsDialog* OpenPostContents() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<PostContentsDialog*>(window)) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

void WithPostContents(const FrameUnderTest& window,
                      const std::function<void(wxCheckListBox&)>& whileOpen) {
    ASSERT_TRUE(window.TakeKeyboardFocus());
    const ShowForReal<PostContentsDialog> shownForReal;
    bool ran = false;
    int ticks = 0;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        PostContentsDialog* dialog = OpenPostContents();
        if (dialog == nullptr || ran) {
            return;
        }
        // Raises the window for up to 29 ticks of 50 ms, then goes on even if it is still
        // inactive.
        if (!dialog->IsActive() && ++ticks < 30) {
            dialog->Raise();
            return;
        }
        // Set before the callback, which may process events and let another tick in.
        ran = true;
        driver.Stop();
        auto* list =
            dynamic_cast<wxCheckListBox*>(wxWindow::FindWindowByName("PostContentsList", dialog));
        EXPECT_NE(list, nullptr);
        if (list != nullptr) {
            whileOpen(*list);
        }
        // Sent even without a list, so the window can still close.
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    driver.Start(50);
    wxUIActionSimulator().Char('I', wxMOD_CONTROL);
    EXPECT_TRUE(ProcessEventsUntil([&] { return ran && OpenPostContents() == nullptr; }, 20000))
        << "Post Contents did not open and close";
}

ShownRows ToggleRowOfPostContents(const FrameUnderTest& window, unsigned row) {
    ShownRows shown;
    WithPostContents(window, [&](wxCheckListBox& list) {
        ToggleWithSpace(list, row);
        shown = RowsShown(list);
    });
    return shown;
}
