#pragma once

#include <wx/string.h>

class wxWindow;

// Gives a control the name that screen readers speak for it, where its own
// text does not say what it is (an empty text field, a list of numbers).
// What the control shows does not change.
void SetAccessibleName(wxWindow& control, const wxString& name);

// Tells screen readers that the window is a status bar. The toolkit draws
// its status bar itself on GTK, where nothing else would say so.
void MarkAsStatusBar(wxWindow& statusBar);

// Tells screen readers that a row of the list changed its state (a check box
// toggled). GTK's own list tells them itself.
void NotifyRowStateChanged(wxWindow& list, unsigned row);
