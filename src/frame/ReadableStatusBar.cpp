/*
 * Lets the toolkit update a changed field first, then, for field 0 alone, passes its text on as
 * the accessible name.
 */
#include "ReadableStatusBar.h"

#include "AccessibleName.h"

ReadableStatusBar::ReadableStatusBar(wxWindow* parent, wxWindowID id, long style,
                                     const wxString& name)
    : wxStatusBar(parent, id, style, name) {
    MarkAsStatusBar(*this);
}

void ReadableStatusBar::DoUpdateStatusText(int number) {
    wxStatusBar::DoUpdateStatusText(number);
    if (number == 0) {
        SetAccessibleName(*this, GetStatusText(0));
    }
}
