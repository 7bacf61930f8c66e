#include "QuillaneApp.h"

#include <wx/filename.h>
#include <wx/image.h>

#include "QuillaneFrame.h"
#include "UserLanguage.h"
#include "clipboard/ClipboardHandOver.h"

// The process entry (ProcessEntry*.cpp) hands the window's start to wxEntry.
wxIMPLEMENT_APP_NO_MAIN(QuillaneApp);

bool QuillaneApp::OnInit() {
    wxInitAllImageHandlers();
    // Before the window is made: its labels are looked up as it is built.
    UseTheSystemsLanguage();
    // The window hierarchy owns the frame; it is destroyed when closed.
    auto* frame = new QuillaneFrame(nullptr, wxID_ANY);
    // A scan log the program was started with (dropped on it, opened with
    // it from the file manager) is in the field, as if picked.
    if (argc == 2) {
        frame->PutLogFileInField(wxFileName(argv[1]).GetAbsolutePath());
    }
    frame->Show(true);
    SetTopWindow(frame);
    // Once the window is shown and the program waits for the user.
    CallAfter(&PrepareClipboardForFirstCopy);
    return true;
}

// The window is gone; what the user copied stays on the clipboard.
int QuillaneApp::OnExit() {
    HandClipboardOverAtExit();
    return wxApp::OnExit();
}
