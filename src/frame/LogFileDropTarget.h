#pragma once

#include <wx/dnd.h>

class wxFilePickerCtrl;

// Takes a log file dropped from the file manager: the first dropped file, if
// it is an existing file, becomes the picker's path, exactly as if it had
// been picked. A folder or a missing file is ignored.
class LogFileDropTarget : public wxFileDropTarget {
  public:
    explicit LogFileDropTarget(wxFilePickerCtrl& picker) : m_picker(picker) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

  private:
    wxFilePickerCtrl& m_picker;
};
