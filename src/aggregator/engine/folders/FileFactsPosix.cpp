/*
 * Answers questions about a path with single POSIX calls, folding a failure into the plain return
 * value.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "folders/FileFacts.h"
#include "folders/SystemPathBytes.h"

namespace FileFacts {

unsigned long long FileSize(const wxString& path) {
    struct stat status {};
    return ::stat(SystemPathBytes(path).c_str(), &status) == 0
               ? static_cast<unsigned long long>(status.st_size)
               : 0;
}

bool IsWriteProtected(const wxString& path) {
    // Only EACCES counts, so a missing file gives false; errno is read only after access fails, as
    // success does not reset it.
    return ::access(path.fn_str(), W_OK) != 0 && errno == EACCES;
}

bool RenameOver(const wxString& from, const wxString& to) {
    // Both paths must be on one file system, or rename fails.
    return std::rename(from.fn_str(), to.fn_str()) == 0;
}

// The call's result is dropped because this is only a head start; the later flush is still needed.
void StartWritingToDisk(wxFile& file, wxFileOffset offset, size_t size) {
#ifdef __linux__
    ::sync_file_range(file.fd(), offset, static_cast<off64_t>(size), SYNC_FILE_RANGE_WRITE);
#else
    static_cast<void>(file), static_cast<void>(offset), static_cast<void>(size);
#endif
}

}  // namespace FileFacts
