/*
 * Redoes the search for maps, the composing of a post and the saving of its bytes in plain or
 * minimal ways, to give times to compare against. No state is kept between calls: the vectors
 * passed by reference are refilled and the output files rewritten, so a call can be repeated in a
 * timing loop. The map paths that the discovery yields are what the composition takes as input.
 * The wxWidgets and stdio versions are shared by the platforms, while the calls that go straight
 * to the system stand twice, with the same signatures, in the two halves of the platform switch.
 */
#include "Baselines.h"

#include <dirent.h>
#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/textfile.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>

#ifdef __WINDOWS__
#include <windows.h>
#else
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "FileAggregator2.h"
#include "ReferenceDiscovery.h"

// The log is read again for its addresses on each call, so that reading counts in the measured
// time as well as the search.
int NaiveFindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues,
                      const wxString& vin, std::vector<wxString>& mapFiles) {
    mapFiles = ReferenceFindMapFiles(FileAggregator2::ReadAddresses(logFilePath), vin, logFolder,
                                     measuringValues);
    return static_cast<int>(mapFiles.size());
}

size_t ListNamesOnly(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    size_t count = 0;
    while (const dirent* entry = readdir(dir.get())) {
        // The comparison adds 1 or 0. Names with a leading dot are passed over, which also drops
        // the "." and ".." entries that readdir returns.
        count += entry->d_name[0] != '.';
    }
    return count;
}

namespace {

// Every line goes through here, so that the file, the segment and the count stay in step. The
// file's line is only held in memory until Write.
void AddLine(wxTextFile& output, wxString& segment, int& count, const wxString& line) {
    output.AddLine(line);
    segment += line;
    segment += '\n';
    ++count;
}

void AddFile(wxTextFile& output, wxString& segment, int& count, const wxString& path) {
    wxTextFile input;
    input.Open(path, wxConvAuto());
    // All lines, then one empty line: the walk of GetFirstLine, Eof, GetNextLine.
    AddLine(output, segment, count, input.GetFirstLine());
    // Eof turns true only once GetNextLine has stepped past the last line, and that step returns
    // an empty string. A file of the lines "a" and "b" thus adds "a", "b" and "", three lines.
    while (!input.Eof()) {
        AddLine(output, segment, count, input.GetNextLine());
    }
}

}  // namespace

int StraightforwardComposePost(const wxString& logFilePath, const std::vector<wxString>& mapFiles,
                               const wxString& logFolder, const wxString& vin,
                               std::vector<wxString>& segments) {
    segments.clear();
    const wxString outputPath = logFolder + "ChannelMapsPost.txt";
    wxTextFile output;
    // Open needs a file that exists, so the first post in a folder creates an empty one.
    if (!wxFileExists(outputPath)) {
        output.Create(outputPath);
    }
    output.Open(outputPath, wxConvAuto());
    // Open has loaded the lines of the previous post; without this the new lines would be added
    // after them.
    output.Clear();
    wxString segment;
    int count = 0;
    AddLine(output, segment, count, "AutoScan: " + vin);
    AddLine(output, segment, count, "[CODE]");
    AddFile(output, segment, count, logFilePath);
    AddLine(output, segment, count, "[/CODE]");
    for (const wxString& path : mapFiles) {
        AddLine(output, segment, count, FileAggregator2::ExtractFileName(path));
        AddLine(output, segment, count, "[CODE]");
        AddFile(output, segment, count, path);
        AddLine(output, segment, count, "[/CODE]");
        // Checked only after a whole map, so a [CODE] block is never split and a segment may run
        // past the limit by part of a map. The count includes the lines around the text: a map
        // read as 5000 lines adds 5004, for its name, the two tags and the closing empty line.
        if (count > PostLimit::kLines) {
            segments.push_back(segment);
            segment.clear();
            count = 0;
        }
    }
    // The rest after the last cut. With no maps this is the log's block alone, so there is always
    // a first segment for the caller to take.
    segments.push_back(segment);
    output.Write(wxTextFileType_None, wxConvAuto());
    output.Close();
    return static_cast<int>(segments.size());
}

size_t CopyBytesIntoOneFile(const std::vector<std::string>& inputs, const std::string& output) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(output.c_str(), "wb"), std::fclose);
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    for (const std::string& path : inputs) {
        std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
        // A file is copied in pieces of up to 1 MiB: one of 2.5 MiB takes three reads with data,
        // and a fourth that returns 0 ends the loop. Nothing here forces the bytes to the disk.
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;) {
            std::fwrite(buffer.data(), 1, got, out.get());
            total += got;
        }
    }
    return total;
}

#ifdef __WINDOWS__

namespace {

// The W functions take UTF-16, so paths are converted from UTF-8 and do not depend on the ANSI
// code page.
std::wstring Wide(const std::string& path) {
    return wxString::FromUTF8(path).ToStdWstring();
}

// HANDLE is a void pointer, so unique_ptr<void> can own one with this deleter. A search handle
// must not be put in it, as that is closed with FindClose.
struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// One FindFirstFileExW/FindNextFileW listing of the folder, each file's data
// handed to `found`.
template <typename Found>
void ListWithFindFirstFile(const std::string& folder, Found found) {
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileExW((Wide(folder) + L"\\*").c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // There is no search to close here, and `found` is never called, so the callers count 0.
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    // FindFirstFileExW has already filled `data` with the first entry, so it is handed over before
    // the next one is asked for.
    do {
        found(data);
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

}  // namespace

size_t ListFolderWithTheSystem(const std::string& folder) {
    size_t count = 0;
    ListWithFindFirstFile(
        folder, [&](const WIN32_FIND_DATAW& data) { count += data.cFileName[0] != L'.'; });
    return count;
}

// The listing gives every file's time with its name: the text files'
// times are taken from what it gave.
size_t ListTextFilesWithTheirTimes(const std::string& folder) {
    size_t count = 0;
    ListWithFindFirstFile(folder, [&](const WIN32_FIND_DATAW& data) {
        const size_t length = std::wcslen(data.cFileName);
        // The length is tested before the pointer is moved back from the end, which keeps it
        // inside the name: "a.txt" has 5 characters, so the comparison starts at index 1.
        if (data.cFileName[0] != L'.' && length > 4 &&
            _wcsicmp(data.cFileName + length - 4, L".txt") == 0) {
            // The time is split into two 32-bit halves; their OR is zero only when both are, so a
            // file with any time set adds 1.
            count +=
                (data.ftLastWriteTime.dwLowDateTime | data.ftLastWriteTime.dwHighDateTime) != 0;
        }
    });
    return count;
}

size_t CopyBytesIntoOneFlushedFile(const std::vector<std::string>& inputs,
                                   const std::string& output) {
    const Handle out(CreateFileW(Wide(output).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    for (const std::string& path : inputs) {
        const Handle in(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        DWORD got = 0;
        while (
            ReadFile(in.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) &&
            got > 0) {
            DWORD put = 0;
            WriteFile(out.get(), buffer.data(), got, &put, nullptr);
            total += put;
        }
    }
    // Comes while the handle is still open, as the flush needs it; closing alone would not wait
    // for the disk.
    FlushFileBuffers(out.get());
    return total;
}

size_t CopyBytesIntoOneAtomicFile(const std::vector<std::string>& inputs,
                                  const std::string& output) {
    // Each input is opened once: its size first, for the one buffer, then its bytes.
    std::vector<Handle> ins;
    size_t size = 0;
    for (const std::string& path : inputs) {
        ins.emplace_back(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        LARGE_INTEGER bytes{};
        GetFileSizeEx(ins.back().get(), &bytes);
        size += static_cast<size_t>(bytes.QuadPart);
    }
    // Left uninitialized, unlike a vector, which would spend time zeroing bytes that the reads
    // overwrite.
    const std::unique_ptr<char[]> buffer(new char[size]);
    size_t total = 0;
    for (const Handle& in : ins) {
        DWORD got = 0;
        // Inputs land one behind another: with files of 300 and 200 bytes, the second is read to
        // offset 300 with 200 bytes left. The bound on `total` keeps a file that has grown since
        // it was measured from overrunning the buffer.
        while (total < size &&
               ReadFile(in.get(), buffer.get() + total, static_cast<DWORD>(size - total), &got,
                        nullptr) &&
               got > 0) {
            total += got;
        }
    }
    ins.clear();
    const std::wstring target = Wide(output);
    const std::wstring partial = Wide(output + ".partial");
    {
        // Opened without sharing, so the handle must be closed by the end of this block before the
        // file can be renamed.
        const Handle out(CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD put = 0;
        WriteFile(out.get(), buffer.get(), static_cast<DWORD>(total), &put, nullptr);
        FlushFileBuffers(out.get());
    }
    MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
    return total;
}

#else

size_t ListFolderWithTheSystem(const std::string& folder) {
    return ListNamesOnly(folder);
}

namespace {

bool IsTextFileName(const char* name) {
    const size_t length = std::strlen(name);
    return name[0] != '.' && length > 4 && strcasecmp(name + length - 4, ".txt") == 0;
}

}  // namespace

size_t ListTextFilesWithTheirTimes(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    // Borrowed from `dir`, whose closedir closes it; it must not be closed separately.
    const int folderFd = dirfd(dir.get());
    size_t count = 0;
    while (const dirent* entry = readdir(dir.get())) {
        struct stat status {};
        if (IsTextFileName(entry->d_name)) {
            // fstatat looks the name up relative to the open folder, so no full path is built. The
            // time is examined only if the call succeeded, and a time of 0 or earlier is not
            // counted.
            count += fstatat(folderFd, entry->d_name, &status, 0) == 0 && status.st_mtim.tv_sec > 0;
        }
    }
    return count;
}

size_t CopyBytesIntoOneFlushedFile(const std::vector<std::string>& inputs,
                                   const std::string& output) {
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    for (const std::string& path : inputs) {
        const int in = open(path.c_str(), O_RDONLY);
        for (ssize_t got; (got = read(in, buffer.data(), buffer.size())) > 0;) {
            total += static_cast<size_t>(write(out, buffer.data(), static_cast<size_t>(got)));
        }
        close(in);
    }
    fsync(out);
    close(out);
    return total;
}

size_t CopyBytesIntoOneAtomicFile(const std::vector<std::string>& inputs,
                                  const std::string& output) {
    // Each input is opened once: its size first, for the one buffer, then its bytes.
    std::vector<int> ins;
    size_t size = 0;
    for (const std::string& path : inputs) {
        // All inputs are open together until their bytes are read, so their number must fit the
        // process's limit on open descriptors.
        ins.push_back(open(path.c_str(), O_RDONLY));
        struct stat status {};
        fstat(ins.back(), &status);
        size += static_cast<size_t>(status.st_size);
    }
    const std::unique_ptr<char[]> buffer(new char[size]);
    size_t total = 0;
    for (const int in : ins) {
        for (ssize_t got;
             total < size && (got = read(in, buffer.get() + total, size - total)) > 0;) {
            total += static_cast<size_t>(got);
        }
        close(in);
    }
    const std::string partial = output + ".partial";
    const int out = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // One write; a second only when the system takes less than the whole at once.
    for (size_t put = 0; put < total;) {
        const ssize_t wrote = write(out, buffer.get() + put, total - put);
        // Without this a write that makes no progress would keep the loop running forever.
        if (wrote <= 0) {
            break;
        }
        put += static_cast<size_t>(wrote);
    }
    // Flushed before the rename, so that the final name does not come to stand for bytes that have
    // not reached the disk.
    fsync(out);
    close(out);
    // The partial file lies in the same folder as the output, and rename replaces the old file in
    // one step: whoever opens that name gets the old file or the new one.
    std::rename(partial.c_str(), output.c_str());
    return total;
}

#endif
