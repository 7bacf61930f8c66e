/*
 * Chooses how a folder is listed: an empty one gives nothing without asking the system, one that
 * ends with the separator goes to the platform's own listing, and any other goes to the toolkit's
 * pattern search.
 */
#include "folders/DirectoryListing.h"

#include <wx/filefn.h>

#include "folders/DirectoryListingSystem.h"
#include "folders/PlatformPaths.h"

namespace {

// The toolkit's first-file/next-file search, for folders given without a
// separator, whose last component it takes as a name pattern.
FolderListing ListWithToolkitSearch(const wxString& folder, const wxString& needle) {
    FolderListing listing;
    std::vector<wxString>& paths = listing.paths;
    // wxFindNextFile carries on the single search that the toolkit keeps for the whole program, so
    // nothing in this loop may start another.
    for (wxString path = wxFindFirstFile(folder, wxFILE); !path.empty(); path = wxFindNextFile()) {
        if (PlatformPaths::FileNameOf(path).Contains(needle)) {
            paths.push_back(path);
        }
    }
    return listing;
}

}  // namespace

TimedTextFiles ListTextFilesWithTimes(const wxString& folder) {
    if (folder.empty()) {
        return TimedTextFiles(folder);
    }
    return ListTextFilesWithSystemListing(folder);
}

FolderListing ListFilesWhoseNameContains(const wxString& folder, const wxString& needle) {
    if (folder.empty()) {
        return {};
    }
    if (!PlatformPaths::EndsWithSeparator(folder)) {
        return ListWithToolkitSearch(folder, needle);
    }
    return ListWithSystemListing(folder, needle);
}
