#include "QuillaneApp.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <vector>

#include "CommandLine.h"

#include "QuillaneFrame.h"
#include "UserLanguage.h"
#include "clipboard/ClipboardHandOver.h"

// The process entry (ProcessEntry*.cpp) hands the window's start to wxEntry.
wxIMPLEMENT_APP_NO_MAIN(QuillaneApp);

bool QuillaneApp::Initialize(int& count, wxChar** arguments) {
    const wxLogNull quiet;
    return wxApp::Initialize(count, arguments);
}

bool QuillaneApp::OnInit() {
    wxInitAllImageHandlers();
    // Before the window is made: its labels are looked up as it is built.
    UseTheSystemsLanguage();
    // The window hierarchy owns the frame; it is destroyed when closed.
    auto* frame = new QuillaneFrame(nullptr, wxID_ANY);
    // A scan log the program was started with (dropped on it, opened with
    // it from the file manager, or after "--") is in the field, as if picked.
    // Read as the process entry read it; GTK may have taken the "--" away.
    std::vector<wxString> arguments;
    for (int n = 1; n < argc; ++n) {
        arguments.push_back(argv[n]);
    }
    const CommandLineRequest request = ParseCommandLine(arguments);
    if (request.kind == CommandLineRequest::Kind::Window && !request.logFile.empty()) {
        frame->PutLogFileInField(wxFileName(request.logFile).GetAbsolutePath());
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
