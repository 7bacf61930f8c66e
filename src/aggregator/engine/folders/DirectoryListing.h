#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include "folders/FileFailures.h"
#include "folders/TimedTextFiles.h"

// The paths a listing found, and why it stopped where the folder could not
// be listed.
struct FolderListing {
    std::vector<wxString> paths;
    std::optional<ListingFailure> failure;
};

// The full paths (the folder followed by the name) of the plain, non-hidden
// files of `folder` whose names contain `needle`, in the order in which the
// system lists the folder. A folder without a trailing separator is searched
// the way the toolkit's directory search does it: its last component is a
// name pattern inside the parent folder. An empty folder lists nothing.
// A folder that cannot be listed gives its failure, not a log message.
FolderListing ListFilesWhoseNameContains(const wxString& folder, const wxString& needle);

// The plain, non-hidden files of `folder` (which ends with the separator)
// whose names end in ".txt" in any letter case, with their times, in the
// order in which the system lists the folder.
TimedTextFiles ListTextFilesWithTimes(const wxString& folder);
