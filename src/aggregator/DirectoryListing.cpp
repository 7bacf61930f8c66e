#include "DirectoryListing.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "FileAggregator2.h"
#include "PlatformPaths.h"

#include <memory>

#ifdef __WINDOWS__
#include <windows.h>

#include <cwchar>
#include <string>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <strings.h>

#include <cstring>
#endif

namespace {

// The toolkit's first-file/next-file search, for folders given without a
// separator, whose last component it takes as a name pattern.
std::vector<wxString> ListWithToolkitSearch(const wxString& folder, const wxString& needle) {
    std::vector<wxString> paths;
    for (wxString path = wxFindFirstFile(folder, wxFILE); !path.empty(); path = wxFindNextFile()) {
        if (FileAggregator2::ExtractFileName(path).Contains(needle)) {
            paths.push_back(path);
        }
    }
    return paths;
}

#ifdef __WINDOWS__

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
// of scans.
std::vector<wxString> ListWithFindFirstFileEx(const wxString& folder, const wxString& needle) {
    std::vector<wxString> paths;
    WIN32_FIND_DATAW data{};
    const HANDLE first =
        ::FindFirstFileExW((folder + "*").wc_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_NO_MORE_FILES) {
            wxLogSysError(error, "Cannot enumerate files in directory '%s'", folder);
        }
        return paths;
    }
    const std::unique_ptr<void, FindCloser> find(first);
    const std::wstring needleChars = needle.ToStdWstring();
    do {
        if (IsPlainVisibleFile(data) &&
            std::wcsstr(data.cFileName, needleChars.c_str()) != nullptr) {
            paths.push_back(folder + data.cFileName);
        }
    } while (::FindNextFileW(find.get(), &data));
    if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES) {
        wxLogSysError(error, "Cannot enumerate files in directory '%s'", folder);
    }
    return paths;
}

// The files whose names end in ".txt", with their last-write times, which
// the listing gives without a further call.
std::vector<TimedFile> ListTextFilesWithFindFirstFileEx(const wxString& folder) {
    std::vector<TimedFile> files;
    WIN32_FIND_DATAW data{};
    const HANDLE first =
        ::FindFirstFileExW((folder + "*").wc_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        return files;
    }
    const std::unique_ptr<void, FindCloser> find(first);
    do {
        const std::size_t length = std::wcslen(data.cFileName);
        if (IsPlainVisibleFile(data) && length > 4 &&
            ::_wcsicmp(data.cFileName + length - 4, L".txt") == 0) {
            const long long modified =
                (static_cast<long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime;
            files.push_back({folder + data.cFileName, modified});
        }
    } while (::FindNextFileW(find.get(), &data));
    return files;
}

#else

bool IsAscii(const wxString& text) {
    for (const wxUniChar ch : text) {
        if (!ch.IsAscii()) {
            return false;
        }
    }
    return true;
}

// A regular file, or a link to one; folders, FIFOs, sockets, devices and
// broken links are not map files (opening a FIFO would block).
bool IsPlainFile(int folderFd, const dirent& entry) {
    if (entry.d_type == DT_REG) {
        return true;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat status {};
    return fstatat(folderFd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// One pass of readdir over the folder. Names are turned into toolkit strings
// only when they may match: for an ASCII needle the test is made on the raw
// bytes, which gives the same answer whatever encoding the name is decoded
// with, as every decoding the toolkit tries maps ASCII bytes to themselves.
std::vector<wxString> ListWithReaddir(const wxString& folder, const wxString& needle) {
    std::vector<wxString> paths;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.fn_str()));
    if (!dir) {
        wxLogSysError("Cannot list the files of the folder \"%s\"", folder);
        return paths;
    }
    const bool asciiNeedle = IsAscii(needle);
    const std::string needleBytes = asciiNeedle ? needle.ToStdString() : std::string();
    const int folderFd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const char* rawName = entry->d_name;
        if (rawName[0] == '.') {
            continue;  // hidden, and "." and ".."
        }
        if (asciiNeedle && std::strstr(rawName, needleBytes.c_str()) == nullptr) {
            continue;
        }
        if (!IsPlainFile(folderFd, *entry)) {
            continue;
        }
        const wxString name(rawName, *wxConvFileName);
        if (!asciiNeedle && !name.Contains(needle)) {
            continue;
        }
        paths.push_back(folder + name);
    }
    return paths;
}

bool EndsWithTxt(const char* name) {
    const std::size_t length = std::strlen(name);
    return length > 4 && strcasecmp(name + length - 4, ".txt") == 0;
}

// The files whose names end in ".txt", with their last-write times: only
// those are asked for their times.
std::vector<TimedFile> ListTextFilesWithReaddir(const wxString& folder) {
    std::vector<TimedFile> files;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.fn_str()));
    if (!dir) {
        return files;
    }
    const int folderFd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.' || !EndsWithTxt(entry->d_name)) {
            continue;
        }
        struct stat status {};
        if (fstatat(folderFd, entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        const long long modified =
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
        files.push_back({folder + wxString(entry->d_name, *wxConvFileName), modified});
    }
    return files;
}

#endif

}  // namespace

std::vector<TimedFile> ListTextFilesWithTimes(const wxString& folder) {
    if (folder.empty()) {
        return {};
    }
#ifdef __WINDOWS__
    return ListTextFilesWithFindFirstFileEx(folder);
#else
    return ListTextFilesWithReaddir(folder);
#endif
}

std::vector<wxString> ListFilesWhoseNameContains(const wxString& folder, const wxString& needle) {
    if (folder.empty()) {
        return {};
    }
    if (!PlatformPaths::EndsWithSeparator(folder)) {
        return ListWithToolkitSearch(folder, needle);
    }
#ifdef __WINDOWS__
    return ListWithFindFirstFileEx(folder, needle);
#else
    return ListWithReaddir(folder, needle);
#endif
}
