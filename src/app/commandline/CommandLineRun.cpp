#include "CommandLineRun.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "CommandLine.h"
#include "ConsoleStreams.h"
#include "PostCommand.h"
#include "UserLanguage.h"

namespace {

// The toolkit's messages (a file that could not be written, a map that
// could not be read) as lines of standard error, without time stamps.
class ErrorLines : public wxLog {
  protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) {
            console_streams::WriteErrorLine(message);
        }
    }
};

int Run(const CommandLineRequest& request) {
    using Kind = CommandLineRequest::Kind;
    switch (request.kind) {
        case Kind::Help:
            console_streams::WriteOut(UsageText().utf8_string());
            return kPostMade;
        case Kind::Version:
            console_streams::WriteOut("CM Tovrisk " TOVRISK_VERSION "\n");
            return kPostMade;
        case Kind::Usage:
            console_streams::WriteErrorLine(request.error);
            console_streams::WriteErrorLine(UsageText().Trim());
            return kUsageError;
        case Kind::Window:
            // The process entry opens the window for such a request itself; a
            // request for the window never makes a post.
            console_streams::WriteErrorLine(UsageText().Trim());
            return kUsageError;
        case Kind::Post:
            break;
    }
    const PostCommandResult result = RunPostCommand(request);
    console_streams::WriteOut(result.post);
    if (!result.hiddenLine.empty()) {
        console_streams::WriteErrorLine(result.hiddenLine);
    }
    console_streams::WriteErrorLine(result.message);
    return result.status;
}

}  // namespace

int RunCommandLine(int argc, wxChar** argv, const std::vector<wxString>& arguments) {
    // The base of the toolkit alone: no window system, no display.
    wxApp::SetInstance(new wxAppConsole());
    const wxInitializer toolkit(argc, argv);
    console_streams::Open();
    if (!toolkit.IsOk()) {
        console_streams::WriteErrorLine("The toolkit could not start.");
        return 1;
    }
    // The log target is the toolkit's to delete.
    delete wxLog::SetActiveTarget(new ErrorLines());
    UseTheSystemsLanguage();
    const int status = Run(ParseCommandLine(arguments));
    delete wxLog::SetActiveTarget(nullptr);
    return status;
}
