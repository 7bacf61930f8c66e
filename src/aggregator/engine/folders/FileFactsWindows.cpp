/*
 * Answers the same questions from file attributes through the wide-character Windows calls,
 * without opening the file.
 */
#include <windows.h>

#include "folders/FileFacts.h"

namespace FileFacts {

unsigned long long FileSize(const wxString& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.wc_str(), GetFileExInfoStandard, &data)) {
        return 0;
    }
    // The cast comes before the shift because a DWORD has only 32 bits: high 1 and low 5 give
    // 4294967301.
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool IsWriteProtected(const wxString& path) {
    const DWORD attributes = ::GetFileAttributesW(path.wc_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing file would
    // pass as read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool RenameOver(const wxString& from, const wxString& to) {
    return ::MoveFileExW(from.wc_str(), to.wc_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void StartWritingToDisk(wxFile&, wxFileOffset, size_t) {
    // FlushFileBuffers in the flush writes everything; nothing starts it earlier.
}

}  // namespace FileFacts
