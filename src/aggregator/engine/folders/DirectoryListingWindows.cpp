// The folder listing on Windows: FindFirstFileExW, which gives the times too.
#include <windows.h>
#include <wx/log.h>

#include <cwchar>
#include <memory>
#include <string>

#include "folders/DirectoryListingSystem.h"

namespace {

struct FindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};

// What the toolkit's search leaves out: folders, and hidden and system files.
bool IsPlainVisibleFile(const WIN32_FIND_DATAW& data) {
    return (data.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

// One pass of the system's listing, in its order, asking only for the
// names and attributes (no short names) in large fetches: the same files as
// the toolkit's search, with fewer and cheaper calls in a folder of years
// of scans. Gives each entry to `onEntry`; returns the error that stopped
// the listing, or ERROR_SUCCESS when it went to the end (an empty or
// missing folder included).
template <typename OnEntry>
DWORD ForEachEntry(const wxString& folder, OnEntry onEntry) {
    WIN32_FIND_DATAW data{};
    const HANDLE first =
        ::FindFirstFileExW((folder + "*").wc_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES ? ERROR_SUCCESS
                                                                             : error;
    }
    const std::unique_ptr<void, FindCloser> find(first);
    do {
        onEntry(data);
    } while (::FindNextFileW(find.get(), &data));
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_MORE_FILES ? ERROR_SUCCESS : error;
}

}  // namespace

FolderListing ListWithSystemListing(const wxString& folder, const wxString& needle) {
    FolderListing listing;
    std::vector<wxString>& paths = listing.paths;
    const std::wstring needleChars = needle.ToStdWstring();
    const DWORD error = ForEachEntry(folder, [&](const WIN32_FIND_DATAW& data) {
        if (IsPlainVisibleFile(data) &&
            std::wcsstr(data.cFileName, needleChars.c_str()) != nullptr) {
            paths.push_back(folder + data.cFileName);
        }
    });
    if (error != ERROR_SUCCESS) {
        listing.failure = ListingFailure{folder, static_cast<long>(error)};
    }
    return listing;
}

// The files whose names end in ".txt", with their last-write times, which
// the listing gives without a further call; a listing that stops early
// gives the files found until then.
TimedTextFiles ListTextFilesWithSystemListing(const wxString& folder) {
    TimedTextFiles files(folder);
    ForEachEntry(folder, [&](const WIN32_FIND_DATAW& data) {
        const std::size_t length = std::wcslen(data.cFileName);
        if (IsPlainVisibleFile(data) && length > 4 &&
            ::_wcsicmp(data.cFileName + length - 4, L".txt") == 0) {
            const long long modified =
                (static_cast<long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime;
            files.Add(data.cFileName, length, modified);
        }
    });
    return files;
}

wxString TimedTextFiles::PathOf(const File& file) const {
    return m_folder + NameOf(file);
}
