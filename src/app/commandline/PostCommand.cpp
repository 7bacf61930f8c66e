#include "PostCommand.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

#include "CopyReports.h"
#include "CountTexts.h"
#include "FileAggregator2.h"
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
    PostLimit limit = PostLimit::Lines();
    bool hideIdentifiers = false;
    bool measuringValues = false;
};

PostSettings SettingsFor(const CommandLineRequest& request) {
    const wxString path = Settings::FilePath("tovrisk.txt");
    const Settings file = wxFileName::FileExists(path) ? Settings::Load(path) : Settings();
    PostSettings settings;
    settings.logFolder = PlatformPaths::WithTrailingSeparator(
        request.logFolder.value_or(file.LogFolder().value_or(PlatformPaths::DefaultLogFolder())));
    settings.limit = request.limit.value_or(file.GetPostLimit());
    settings.hideIdentifiers = request.hideIdentifiers || file.HidesIdentifiers();
    settings.measuringValues = request.measuringValues.value_or(false);
    return settings;
}

bool IsReadableFile(const wxString& path) {
    return wxFileName::FileExists(path) && wxFileName::IsFileReadable(path);
}

// The post's bytes with line feeds: every CR of the post is that of a CR LF.
std::string WithLineFeeds(const std::string& bytes) {
    std::string lines;
    lines.reserve(bytes.size());
    std::remove_copy(bytes.begin(), bytes.end(), std::back_inserter(lines), '\r');
    return lines;
}

int LineFeeds(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The counts as a press reports them, on one line.
wxString CountsOf(const FileAggregator2& post, int files, const CommandLineRequest& request,
                  int lines) {
    using namespace copy_reports;
    if (request.segment) {
        return FoundFiles(files, 0) + " " + CopiedFromSegment(static_cast<int>(*request.segment)) +
               " " + LinesCopiedExclaimed(lines);
    }
    wxString counts = FoundFiles(files, 0) + " " + LinesCopied(lines);
    if (post.m_segmented) {
        counts += " (" + SegmentsText(static_cast<int>(post.m_segments.size())) + ")";
    }
    return counts;
}

}  // namespace

PostCommandResult RunPostCommand(const CommandLineRequest& request) {
    const PostSettings settings = SettingsFor(request);
    if (!wxDirExists(settings.logFolder)) {
        return Failure(kNoLogFolder, wxString::Format(_("The log folder \"%s\" does not exist."),
                                                      settings.logFolder));
    }
    const wxString log = wxFileName(request.logFile).GetAbsolutePath();
    if (!IsReadableFile(log)) {
        return Failure(kLogUnreadable,
                       wxString::Format(_("Could not read the scan log \"%s\"."), log));
    }
    FileAggregator2 post;
    post.ReadVin(log);
    if (!post.IsVinValid()) {
        return Failure(kNoValidVin, _("Could not validate VIN"));
    }
    const int files = post.FindMapFiles(log, settings.logFolder, settings.measuringValues);
    if (files == 0) {
        return Failure(kNoMatchingMap, _("No files with matching VIN found!"));
    }
    post.ComposePostText(log, settings.logFolder, settings.limit, settings.hideIdentifiers);
    const long segments = static_cast<long>(post.m_segments.size());
    if (request.segment && (*request.segment < 1 || *request.segment > segments)) {
        return Failure(kNoSuchSegment,
                       wxString::Format(wxPLURAL("There is no segment %ld: the post has %ld "
                                                 "segment.",
                                                 "There is no segment %ld: the post has %ld "
                                                 "segments.",
                                                 static_cast<unsigned>(segments)),
                                        *request.segment, segments));
    }

    PostCommandResult result;
    result.post =
        WithLineFeeds(request.segment ? post.SegmentBytes(static_cast<size_t>(*request.segment - 1))
                                      : post.m_post);
    result.message = CountsOf(post, files, request, LineFeeds(result.post));
    if (!post.SavePostFile()) {
        result.status = kPostFileNotWritten;
    }
    return result;
}
