#pragma once

#include <wx/app.h>

// The application object: creates and shows the main window; everything else
// happens in that window.
class QuillaneApp : public wxApp {
  public:
    bool OnInit() override;
};
