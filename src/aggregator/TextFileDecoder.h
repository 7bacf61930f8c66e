#pragma once

#include <wx/string.h>

#include "WideTextBuffer.h"

#include <string>
#include <vector>

// Decodes whole text files into the lines of a post, exactly as wxTextFile
// with wxConvAuto makes them: a byte-order mark chooses UTF-8, UTF-16 or
// UTF-32, otherwise UTF-8 and, when that fails, the single-byte fallback; CR
// LF, LF and a lone CR end a line, and an end at the very end adds no line.
//
// Each line is appended to `wide` followed by "\n" and, in UTF-8, to `utf8`
// followed by "\r\n". The common case, a file in valid UTF-8, is decoded in
// one pass straight from the bytes; any other file goes through the
// toolkit's own conversion.
class TextFileDecoder {
  public:
    // Returns the number of lines appended. A file that is missing, not a
    // plain file or unreadable has no lines.
    int AppendFile(const wxString& path, WideTextBuffer& wide, std::string& utf8);

    // The same for bytes already in memory.
    int AppendBytes(const char* bytes, size_t size, WideTextBuffer& wide, std::string& utf8);

  private:
    bool ReadWholeFile(const wxString& path);

    std::vector<char> m_bytes;
    size_t m_size = 0;
};

// Appends a line given as toolkit text in both forms, the way AppendFile does.
void AppendPostLine(const wxString& line, WideTextBuffer& wide, std::string& utf8);
