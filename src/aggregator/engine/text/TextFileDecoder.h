#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// Where decoded lines go: the UTF-8 text of a post, each line ended by CR LF.
class PostOutput {
  public:
    virtual ~PostOutput() = default;
    // Told the size of a file before its text arrives.
    virtual void Expect(size_t /*bytes*/) {}
    virtual void Append(const char* bytes, size_t size) = 0;
    // Takes text that is post text as it is (its `lines` lines each ended by
    // CR LF, perhaps but the last); the default appends it.
    virtual void AppendPostText(const char* bytes, size_t size, int /*lines*/) {
        Append(bytes, size);
    }
    // The same text in the decoder's own buffer, which the output may change
    // in place before it takes it (the decoder reads no more of it).
    virtual void AppendChangeablePostText(char* bytes, size_t size, int lines) {
        AppendPostText(bytes, size, lines);
    }
    void AppendLineEnd() { Append("\r\n", 2); }
};

// Keeps the decoded text whole, given room for a file's text at once.
class DecodedText : public PostOutput {
  public:
    void Expect(size_t bytes) override;
    void Append(const char* bytes, size_t size) override { m_text.append(bytes, size); }
    const std::string& Text() const { return m_text; }
    std::string Take() { return std::move(m_text); }

  private:
    std::string m_text;
};

// Decodes whole text files into the lines of a post, exactly as wxTextFile
// with wxConvAuto makes them: a byte-order mark chooses UTF-8, UTF-16 or
// UTF-32, otherwise UTF-8 and, when that fails, the user's ANSI code page
// (AnsiCodePage::Decode); CR
// LF, LF and a lone CR end a line, and an end at the very end adds no line.
//
// Each line is appended in UTF-8 to `out` followed by "\r\n". NUL and
// values that are no Unicode character become U+FFFD, so that the clipboard,
// the segments and the file carry the same whole text. The common case, a file in valid UTF-8, is
// decoded in one pass straight from the bytes; any other file goes through the toolkit's own
// conversion.
class TextFileDecoder {
  public:
    // Returns the number of lines appended. A file that is missing, not a
    // plain file or unreadable has no lines.
    int AppendFile(const wxString& path, PostOutput& out);
    // Whether the last file given to AppendFile could be read.
    bool ReadTheLastFile() const { return m_read; }

    // The same for bytes already in memory.
    static int AppendBytes(const char* bytes, size_t size, PostOutput& out);

    // Reads the whole file into `bytes` (which keeps its memory for the next
    // file) the way the toolkit reads a text file; false when it is missing,
    // not a plain file or unreadable. `size` is the number of bytes read.
    static bool ReadWholeFile(const wxString& path, std::vector<char>& bytes, size_t& size);

  private:
    std::vector<char> m_bytes;
    size_t m_size = 0;
    bool m_read = false;
};

// A line given as toolkit text in UTF-8, the way AppendFile makes it, without
// its line end.
std::string PostLineUtf8(const wxString& line);

// Appends a line given as toolkit text, the way AppendFile does.
void AppendPostLine(const wxString& line, PostOutput& out);
