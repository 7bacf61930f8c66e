#pragma once

#include <wx/string.h>
#include <wx/textfile.h>

// Opens a text file for reading by the decoding rule of every text file
// (AnsiCodePage::FallbackEncodings: a BOM, else UTF-8, else the user's ANSI
// code page, else ISO-8859-1). A file that is missing, unreadable or
// not a plain file leaves `file` without lines; an empty path never reaches
// the toolkit, which asserts on it.
bool OpenTextFileForReading(wxTextFile& file, const wxString& path);

// True for a path that exists but is no plain file (a folder, a FIFO, a
// device): such a path is never opened. A missing path is not one of them.
bool IsSomethingOtherThanAFile(const wxString& path);
