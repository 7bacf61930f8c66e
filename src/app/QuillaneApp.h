#pragma once

#include <wx/app.h>

// The application object: creates and shows the main window; everything else
// happens in that window. At exit it leaves the copied post on the clipboard.
class QuillaneApp : public wxApp {
  public:
    bool OnInit() override;
    int OnExit() override;
};
