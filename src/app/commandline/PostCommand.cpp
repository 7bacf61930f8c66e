/*
 * Turns one command-line request into a post, a message line and an exit status, with no window
 * involved. The settings are resolved first, then the log folder and the scan log are checked, and
 * only then does a CopyRun local to the call compose the post. Each failure returns at once with
 * its own status and an empty post. On success the bytes are read back from that same CopyRun, so
 * it has to outlive the press, and the message counts the lines of exactly what is returned.
 */
#include "PostCommand.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include <algorithm>
#include <limits>

#include "CopyRun.h"
#include "CountTexts.h"
#include "FailureLog.h"
#include "PressTexts.h"
#include "folders/PlatformPaths.h"
#include "settings/Settings.h"

namespace {

PostCommandResult Failure(int status, const wxString& message) {
    PostCommandResult result;
    result.status = status;
    result.message = message;
    return result;
}

// The request's settings over those of the settings file (read, never
// written); without either, the folder a first start proposes.
struct PostSettings {
    wxString logFolder;
    bool measuringValues = false;
    Settings style;
};

// With no settings file, a default Settings stands in, so the same fallbacks apply.
PostSettings SettingsFor(const CommandLineRequest& request) {
    const wxString path = Settings::FilePath(Settings::kFileName);
    const Settings file = wxFileName::FileExists(path) ? Settings::Load(path) : Settings();
    PostSettings settings;
    // The request wins over the file, and the file over the default folder. The ending separator
    // matters because file names are appended to the folder directly.
    settings.logFolder = PlatformPaths::WithTrailingSeparator(
        request.logFolder.value_or(file.LogFolder().value_or(PlatformPaths::DefaultLogFolder())));
    settings.measuringValues = request.measuringValues.value_or(false);
    // The file's settings are copied whole before the overrides; assigned later, they would undo
    // them.
    settings.style = file;
    settings.style.SetPostLimit(request.limit.value_or(file.GetPostLimit()));
    // Unlike the limit and the format, this is an "or": a request can turn hiding on, but cannot
    // turn off what the file turns on.
    settings.style.SetHideIdentifiers(request.hideIdentifiers || file.HidesIdentifiers());
    settings.style.SetPostFormat(request.format.value_or(file.GetPostFormat()));
    return settings;
}

// The first test rejects folders, which can be readable too.
bool IsReadableFile(const wxString& path) {
    return wxFileName::FileExists(path) && wxFileName::IsFileReadable(path);
}

// The post's bytes with line feeds: every CR of the post is that of a CR LF.
std::string WithLineFeeds(const std::string& bytes) {
    std::string lines;
    lines.reserve(bytes.size());
    // "a\r\nb\r\n" becomes "a\nb\n", 6 bytes to 4.
    std::remove_copy(bytes.begin(), bytes.end(), std::back_inserter(lines), '\r');
    return lines;
}

// Counts ended lines: "a\nb\n" gives 2, and text after the last line feed adds nothing.
int LineFeeds(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// What was printed and whether the post was saved, on one line.
wxString CountsOf(const PressOutcome& outcome, const CommandLineRequest& request, int lines) {
    wxString counts = press_texts::FoundFiles(outcome.mapsFound, 0) + " ";
    if (request.segment) {
        counts += wxString::Format(
            wxPLURAL("Segment %d: %d line printed.", "Segment %d: %d lines printed.", lines),
            static_cast<int>(*request.segment), lines);
    } else if (outcome.Divided()) {
        counts +=
            wxString::Format(wxPLURAL("%d line printed in %s.", "%d lines printed in %s.", lines),
                             lines, SegmentsText(outcome.SegmentCount()));
    } else {
        counts += wxString::Format(wxPLURAL("%d line printed.", "%d lines printed.", lines), lines);
    }
    return counts + " " +
           wxString::Format(outcome.postFileSaved ? _("Saved as %s") : _("Not saved as %s"),
                            outcome.postFilePath);
}

// The segment's index in the post (from 0) of the number K (from 1); none
// for a number below 1.
std::size_t SegmentIndexOf(const CommandLineRequest& request) {
    if (!request.segment) {
        return 0;
    }
    // Number 3 gives index 2; 0 or -4 gives the largest size_t, an index no post reaches.
    return *request.segment < 1 ? std::numeric_limits<std::size_t>::max()
                                : static_cast<std::size_t>(*request.segment - 1);
}

}  // namespace

PostCommandResult RunPostCommand(const CommandLineRequest& request) {
    const PostSettings settings = SettingsFor(request);
    // Tested before the log, so when both are wrong the status is kNoLogFolder.
    if (!wxDirExists(settings.logFolder)) {
        return Failure(kNoLogFolder, wxString::Format(_("The log folder \"%s\" does not exist."),
                                                      settings.logFolder));
    }
    // A relative name is resolved against the current directory, and the message then shows the
    // full path.
    const wxString log = wxFileName(request.logFile).GetAbsolutePath();
    if (!IsReadableFile(log)) {
        return Failure(kLogUnreadable,
                       wxString::Format(_("Could not read the scan log \"%s\"."), log));
    }
    PressRequest press =
        PressRequestFor(log, settings.logFolder, settings.measuringValues, settings.style.Style());
    press.segment = SegmentIndexOf(request);
    CopyRun run;
    const PressOutcome outcome = run.Press(press);
    // Logged before the switch, so the early returns below don't lose the failures.
    failure_log::LogFailuresOf(outcome);
    switch (outcome.result) {
        case PressResult::kNoValidVin:
            return Failure(kNoValidVin, press_texts::NoValidVin());
        case PressResult::kNoMatchingMap:
            return Failure(kNoMatchingMap, press_texts::NoMatchingMap());
        case PressResult::kNoSuchSegment: {
            // The message shows the number as asked, not the index: segment 5 of a post of 3 reads
            // "There is no segment 5: the post has 3 segments."
            const long segments = outcome.SegmentCount();
            return Failure(kNoSuchSegment,
                           wxString::Format(wxPLURAL("There is no segment %ld: the post has %ld "
                                                     "segment.",
                                                     "There is no segment %ld: the post has %ld "
                                                     "segments.",
                                                     static_cast<unsigned>(segments)),
                                            *request.segment, segments));
        }
        case PressResult::kComposed:
            break;
    }
    PostCommandResult result;
    result.post =
        WithLineFeeds(request.segment ? run.SegmentBytes(press.segment) : run.PostBytes());
    result.message = CountsOf(outcome, request, LineFeeds(result.post));
    // Only the status changes: the post and its counts are still returned for printing.
    if (!outcome.postFileSaved) {
        result.status = kPostFileNotWritten;
    }
    return result;
}
