#pragma once

#include <wx/app.h>

// The application object: creates and shows the main window; everything else
// happens in that window. At exit it leaves the copied post on the clipboard.
class QuillaneApp : public wxApp {
  public:
    // The toolkit's start, without its own message when it fails: the
    // process entry says then what happened and what to do (on Linux, where
    // a display may be missing).
    bool Initialize(int& count, wxChar** arguments) override;
    bool OnInit() override;
    int OnExit() override;
};
