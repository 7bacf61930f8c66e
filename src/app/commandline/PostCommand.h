#pragma once

#include <wx/string.h>

#include <string>

#include "CommandLine.h"

// The exit statuses of the command line, as the help page lists them.
enum ExitStatus : int {
    kPostMade = 0,
    kUsageError = 2,
    kLogUnreadable = 3,
    kNoValidVin = 4,
    kNoMatchingMap = 5,
    kNoLogFolder = 6,
    kNoSuchSegment = 7,
    kPostFileNotWritten = 8,
    // The window asked for, but no display could be opened.
    kNoDisplay = 9,
};

// What `tovrisk --post` gives: the post (or one segment) with line feeds,
// UTF-8, for standard output; for standard error, what the post hides (the
// "Hidden:" line, empty when nothing was hidden) and one line with the
// counts, or what went wrong; the exit status.
struct PostCommandResult {
    std::string post;
    wxString hiddenLine;
    wxString message;
    int status = kPostMade;
};

// Composes the post of the request's scan log as a press of "Copy!" with the
// same settings composes it: the settings file's folder, limit and hiding
// unless the request says otherwise, the mode a window starts with unless
// it says another. Saves "ChannelMapsPost.txt" as a press does, and only
// once every check passed, so that a failure leaves an earlier one as it
// was. Touches neither the clipboard nor the settings file.
PostCommandResult RunPostCommand(const CommandLineRequest& request);
