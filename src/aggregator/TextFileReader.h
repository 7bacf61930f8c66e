#pragma once

#include <wx/string.h>
#include <wx/textfile.h>

// Opens a text file for reading with automatic encoding detection (a BOM, else
// UTF-8, else the user's ANSI code page, else ISO-8859-1 for a byte that the
// code page leaves undefined). A file that is missing, unreadable or
// not a plain file leaves `file` without lines; an empty path never reaches
// the toolkit, which asserts on it.
bool OpenTextFileForReading(wxTextFile& file, const wxString& path);

// True for a path that names a plain file (or a link to one). Only such files
// are opened for reading: opening a FIFO named like a map would block until
// some other program writes to it, and the toolkit asserts on an empty path.
bool IsReadablePlainFile(const wxString& path);

// True for a path that exists but is no plain file (a folder, a FIFO, a
// device): such a path is never opened. A missing path is not one of them.
bool IsSomethingOtherThanAFile(const wxString& path);
