/*
 * Lists a folder's files, choosing the way by the form of the folder: an empty one gives an empty
 * result, and the name search uses the toolkit for a folder without a trailing separator and the
 * system listing otherwise. TimedTextFiles packs the names into one buffer, each closed by a zero.
 */
#include "DirectoryListing.h"

#include <wx/filefn.h>

#include "DirectoryListingSystem.h"
#include "PlatformPaths.h"

#include <cctype>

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

void TimedTextFiles::Add(const NameChar* name, std::size_t length, long long modified) {
    // The offset is taken before the name is appended, and stays valid when the buffer moves:
    // after a first name of 5 characters the second starts at 6.
    m_files.push_back({m_names.size(), modified});
    m_names.append(name, length);
    m_names.push_back(NameChar());
}

bool TimedTextFiles::IsNamed(const File& file, const char* asciiName) const {
    const NameChar* name = NameOf(file);
    for (; *asciiName != '\0'; ++name, ++asciiName) {
        const auto own = static_cast<unsigned long>(*name);
        // Characters beyond ASCII never match, which also keeps the argument of tolower in range.
        // A name that ends early fails here on its zero, before anything past it is read.
        if (own > 127 || std::tolower(static_cast<int>(own)) !=
                             std::tolower(static_cast<unsigned char>(*asciiName))) {
            return false;
        }
    }
    return *name == NameChar();
}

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
