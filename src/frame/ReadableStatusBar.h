#pragma once

#include <wx/statusbr.h>

// The window's status bar, whose text screen readers can read: its first
// field is also its accessible name, kept up to date with every change (the
// log folder, and a menu item's help while the menu is open).
class ReadableStatusBar : public wxStatusBar {
  public:
    ReadableStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

  protected:
    void DoUpdateStatusText(int number) override;
};
