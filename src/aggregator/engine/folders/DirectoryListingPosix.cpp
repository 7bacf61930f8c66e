// The folder listing on Linux and other POSIX systems: readdir, with the
// times of the text files from fstatat.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <wx/log.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "folders/DirectoryListingSystem.h"

namespace {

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

// Asking the system for one file's time costs about half of listing it, in
// the kernel. In a folder of years of logs the names are handed, in chunks,
// to helper threads that ask for their times while the listing goes on (one
// more helper for each chunk, up to one less than the processors, at most
// three); at the end the calling thread helps with what is left. A folder of
// fewer names than a chunk, or a helper that cannot be started, is done by
// the threads there are, the calling thread at least.
class TimesAlongTheListing {
  public:
    explicit TimesAlongTheListing(int folderFd)
        : m_folderFd(folderFd), m_helpersWanted(HelpersWanted()) {}
    TimesAlongTheListing(const TimesAlongTheListing&) = delete;
    TimesAlongTheListing& operator=(const TimesAlongTheListing&) = delete;
    ~TimesAlongTheListing() { StopHelpers(); }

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
        StopHelpers();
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
    static constexpr std::size_t kChunkNames = 512;
    static constexpr std::size_t kMostHelpers = 3;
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
        if (m_helpers.size() < m_helpersWanted && !m_finished) {
            try {
                m_helpers.emplace_back([this] { ReadPublishedChunks(); });
            } catch (const std::system_error&) {
                // No further helper: those there are, and Finish, read the chunks.
            }
        }
        m_ready.notify_one();
    }

    static std::size_t HelpersWanted() {
        const unsigned processors = std::thread::hardware_concurrency();
        return processors <= 2 ? 1 : std::min<std::size_t>(processors - 1, kMostHelpers);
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

    void StopHelpers() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_ready.notify_all();
        for (std::thread& helper : m_helpers) {
            helper.join();
        }
        m_helpers.clear();
    }

    const int m_folderFd;
    const std::size_t m_helpersWanted;  // asked once: the system reads a file for it
    std::deque<Chunk> m_chunks;         // the published ones, then the one being filled
    Chunk* m_current = &m_chunks.emplace_back();
    std::size_t m_published = 0;
    std::size_t m_claimed = 0;
    bool m_finished = false;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::thread> m_helpers;
};

}  // namespace

// One pass of readdir over the folder. Names are turned into toolkit strings
// only when they may match: for an ASCII needle the test is made on the raw
// bytes, which gives the same answer whatever encoding the name is decoded
// with, as every decoding the toolkit tries maps ASCII bytes to themselves.
FolderListing ListWithSystemListing(const wxString& folder, const wxString& needle) {
    FolderListing listing;
    std::vector<wxString>& paths = listing.paths;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.fn_str()));
    if (!dir) {
        listing.failure = ListingFailure{folder, static_cast<long>(wxSysErrorCode())};
        return listing;
    }
    const bool asciiNeedle = IsAscii(needle);
    const std::string needleBytes = asciiNeedle ? needle.ToStdString() : std::string();
    const int folderFd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const char* rawName = entry->d_name;
        if (rawName[0] == '.') {
            continue;  // hidden, and "." and ".."
        }
        // The standard library's find looks for the first byte with memchr,
        // several times faster here than strstr's general search.
        if (asciiNeedle && std::string_view(rawName).find(needleBytes) == std::string_view::npos) {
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
    return listing;
}

// The files whose names end in ".txt", with their last-write times: only
// those are asked for their times.
TimedTextFiles ListTextFilesWithSystemListing(const wxString& folder) {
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

wxString TimedTextFiles::PathOf(const File& file) const {
    return m_folder + wxString(NameOf(file), *wxConvFileName);
}
