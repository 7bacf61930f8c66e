#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class FrameUnderTest;
class wxCheckListBox;

// Post Contents opened by the program and driven with real keys.

// What the open Post Contents window shows: the scan log's line above the
// list, each map's row with its check box, the total and the line that says
// what the post hides and where it was saved.
struct ShownRows {
    wxString scanLog;
    std::vector<wxString> texts;
    std::vector<bool> checked;
    wxString total;
    // The "Hidden:" line; empty when the window shows none.
    wxString hidden;
    wxString saved;
};
ShownRows RowsShown(const wxCheckListBox& list);

// Moves the list's selection to `row` with the arrow keys.
void MoveTo(const wxCheckListBox& list, unsigned row);

// Toggles the row's check box with Space and waits until the rows show the
// post composed anew (the row's text is another).
void ToggleWithSpace(wxCheckListBox& list, unsigned row);

// Opens Post Contents with a real Ctrl+I, runs `whileOpen` on its list once
// the window has the keyboard, then closes it with a real Escape.
void WithPostContents(const FrameUnderTest& window,
                      const std::function<void(wxCheckListBox&)>& whileOpen);

// Unchecks, or checks again, the map on `row` of Post Contents, by keys;
// returns what the window showed then.
ShownRows ToggleRowOfPostContents(const FrameUnderTest& window, unsigned row);
