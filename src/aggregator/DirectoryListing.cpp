#include "DirectoryListing.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "PlatformPaths.h"

#include <cctype>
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

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#endif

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
            wxLogSysError(error, _("Cannot enumerate files in directory '%s'"), folder);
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
        wxLogSysError(error, _("Cannot enumerate files in directory '%s'"), folder);
    }
    return paths;
}

// The files whose names end in ".txt", with their last-write times, which
// the listing gives without a further call.
TimedTextFiles ListTextFilesWithFindFirstFileEx(const wxString& folder) {
    TimedTextFiles files(folder);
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
            files.Add(data.cFileName, length, modified);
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
        wxLogSysError(_("Cannot list the files of the folder \"%s\""), folder);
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

// Asking the system for one file's time costs about half of listing it, in
// the kernel. In a folder of years of logs the names are handed, in chunks,
// to a helper thread that asks for their times while the listing goes on;
// at the end the calling thread helps with what is left. A folder of fewer
// names than a chunk, or a helper that cannot be started, is done by the
// calling thread alone.
class TimesAlongTheListing {
  public:
    explicit TimesAlongTheListing(int folderFd) : m_folderFd(folderFd) {}
    TimesAlongTheListing(const TimesAlongTheListing&) = delete;
    TimesAlongTheListing& operator=(const TimesAlongTheListing&) = delete;
    ~TimesAlongTheListing() { StopHelper(); }

    void Add(const char* name, std::size_t length) {
        Chunk& chunk = *m_current;
        chunk.starts.push_back(chunk.names.size());
        chunk.names.append(name, length + 1);  // with its NUL
        if (chunk.starts.size() == kChunkNames) {
            Publish();
        }
    }

    // Every regular file added, with its time, in the order of adding.
    TimedTextFiles Finish(const wxString& folder) {
        Publish();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_ready.notify_all();
        ReadPublishedChunks();
        StopHelper();
        TimedTextFiles files(folder);
        for (std::size_t c = 0; c < m_published; ++c) {
            const Chunk& chunk = m_chunks[c];
            for (std::size_t i = 0; i < chunk.starts.size(); ++i) {
                if (chunk.times[i] != kNotAPlainFile) {
                    const char* name = chunk.names.data() + chunk.starts[i];
                    files.Add(name, std::strlen(name), chunk.times[i]);
                }
            }
        }
        return files;
    }

  private:
    static constexpr std::size_t kChunkNames = 2048;
    static constexpr long long kNotAPlainFile = std::numeric_limits<long long>::min();

    struct Chunk {
        std::string names;  // each ended by a NUL
        std::vector<std::size_t> starts;
        std::vector<long long> times;
    };

    void Publish() {
        if (m_current->starts.empty()) {
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_published;
            m_chunks.emplace_back();  // references to the other chunks stay valid
            m_current = &m_chunks.back();
        }
        if (!m_helper.joinable() && !m_finished) {
            try {
                m_helper = std::thread([this] { ReadPublishedChunks(); });
            } catch (const std::system_error&) {
                // No helper: Finish reads every chunk.
            }
        }
        m_ready.notify_one();
    }

    // Takes published chunks one at a time and reads their files' times;
    // returns once the listing is finished and no chunk is left.
    void ReadPublishedChunks() {
        for (;;) {
            Chunk* chunk = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_ready.wait(lock, [this] { return m_claimed < m_published || m_finished; });
                if (m_claimed == m_published) {
                    return;
                }
                chunk = &m_chunks[m_claimed++];
            }
            ReadTimes(*chunk);
        }
    }

    // The last-write time of each name, or kNotAPlainFile for a name that
    // is no longer there or is not a regular file (a folder, a FIFO, a
    // broken link).
    void ReadTimes(Chunk& chunk) const {
        chunk.times.resize(chunk.starts.size());
        for (std::size_t i = 0; i < chunk.starts.size(); ++i) {
            struct stat status {};
            if (fstatat(m_folderFd, chunk.names.data() + chunk.starts[i], &status, 0) != 0 ||
                !S_ISREG(status.st_mode)) {
                chunk.times[i] = kNotAPlainFile;
            } else {
                chunk.times[i] = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL +
                                 status.st_mtim.tv_nsec;
            }
        }
    }

    void StopHelper() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_ready.notify_all();
        if (m_helper.joinable()) {
            m_helper.join();
        }
    }

    const int m_folderFd;
    std::deque<Chunk> m_chunks;  // the published ones, then the one being filled
    Chunk* m_current = &m_chunks.emplace_back();
    std::size_t m_published = 0;
    std::size_t m_claimed = 0;
    bool m_finished = false;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::thread m_helper;
};

// The files whose names end in ".txt", with their last-write times: only
// those are asked for their times.
TimedTextFiles ListTextFilesWithReaddir(const wxString& folder) {
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.fn_str()));
    if (!dir) {
        return TimedTextFiles(folder);
    }
    TimesAlongTheListing times(dirfd(dir.get()));
    while (const dirent* entry = readdir(dir.get())) {
        const std::size_t length = std::strlen(entry->d_name);
        if (entry->d_name[0] != '.' && length > 4 &&
            strcasecmp(entry->d_name + length - 4, ".txt") == 0) {
            times.Add(entry->d_name, length);
        }
    }
    return times.Finish(folder);
}

#endif

}  // namespace

void TimedTextFiles::Add(const NameChar* name, std::size_t length, long long modified) {
    m_files.push_back({m_names.size(), modified});
    m_names.append(name, length);
    m_names.push_back(NameChar());
}

bool TimedTextFiles::IsNamed(const File& file, const char* asciiName) const {
    const NameChar* name = NameOf(file);
    for (; *asciiName != '\0'; ++name, ++asciiName) {
        const auto own = static_cast<unsigned long>(*name);
        if (own > 127 || std::tolower(static_cast<int>(own)) !=
                             std::tolower(static_cast<unsigned char>(*asciiName))) {
            return false;
        }
    }
    return *name == NameChar();
}

wxString TimedTextFiles::PathOf(const File& file) const {
#ifdef __WINDOWS__
    return m_folder + NameOf(file);
#else
    return m_folder + wxString(NameOf(file), *wxConvFileName);
#endif
}

TimedTextFiles ListTextFilesWithTimes(const wxString& folder) {
    if (folder.empty()) {
        return TimedTextFiles(folder);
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
