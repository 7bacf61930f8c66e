#include "folders/DirectoryListing.h"

#include <wx/filefn.h>

#include "folders/DirectoryListingSystem.h"
#include "folders/PlatformPaths.h"

namespace {

// The toolkit's first-file/next-file search, for folders given without a
// separator, whose last component it takes as a name pattern.
std::vector<wxString> ListWithToolkitSearch(const wxString& folder, const wxString& needle) {
    std::vector<wxString> paths;
    for (wxString path = wxFindFirstFile(folder, wxFILE); !path.empty(); path = wxFindNextFile()) {
        if (PlatformPaths::FileNameOf(path).Contains(needle)) {
            paths.push_back(path);
        }
    }
    return paths;
}

}  // namespace

TimedTextFiles ListTextFilesWithTimes(const wxString& folder) {
    if (folder.empty()) {
        return TimedTextFiles(folder);
    }
    return ListTextFilesWithSystemListing(folder);
}

std::vector<wxString> ListFilesWhoseNameContains(const wxString& folder, const wxString& needle) {
    if (folder.empty()) {
        return {};
    }
    if (!PlatformPaths::EndsWithSeparator(folder)) {
        return ListWithToolkitSearch(folder, needle);
    }
    return ListWithSystemListing(folder, needle);
}
