#include "QuillaneApp.h"

#include <wx/image.h>

#include "ClipboardHandOver.h"
#include "QuillaneFrame.h"
#include "UserLanguage.h"

// The toolkit's standard entry: on Windows its WinMain hands the instance,
// the previous instance and the show command to wxEntry.
wxIMPLEMENT_APP(QuillaneApp);

bool QuillaneApp::OnInit() {
    wxInitAllImageHandlers();
    // Before the window is made: its labels are looked up as it is built.
    UseTheSystemsLanguage();
    // The window hierarchy owns the frame; it is destroyed when closed.
    auto* frame = new QuillaneFrame(nullptr, wxID_ANY);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

// The window is gone; what the user copied stays on the clipboard.
int QuillaneApp::OnExit() {
    HandClipboardOverAtExit();
    return wxApp::OnExit();
}
