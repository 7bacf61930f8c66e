#pragma once

#include <wx/file.h>
#include <wx/string.h>

// What the system knows of a file, asked without opening it, and the one
// step that puts a file in another's place. Each platform's calls are in a
// file of their own (FileFactsWindows.cpp, FileFactsPosix.cpp).
namespace FileFacts {

// The size of a file in bytes, 0 when it cannot be found; with one call to
// the system and without opening the file.
unsigned long long FileSize(const wxString& path);

// True when the file exists and is marked read-only: the read-only attribute
// on Windows, no write permission for this process elsewhere.
bool IsWriteProtected(const wxString& path);

// Puts `from` in the place of `to` in one step, replacing what was there.
bool RenameOver(const wxString& from, const wxString& to);

// Has the system start writing the `size` bytes written to the file at
// `offset` to the disk, without waiting for it, so that a flush later waits
// less (Linux); does nothing where the system has no such call.
void StartWritingToDisk(wxFile& file, wxFileOffset offset, size_t size);

}  // namespace FileFacts
