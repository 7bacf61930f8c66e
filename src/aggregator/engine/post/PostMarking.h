#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "post/ForumLength.h"
#include "post/PostFormat.h"
#include "post/formats/PostFormats.h"

// The marks of one block in its format (PostFormatEntry), with the fence
// its lines need where the format fences them.
class PostMarking {
  public:
    // `fence`: the backticks of a fenced block, at least three; ignored by
    // the other formats.
    explicit PostMarking(PostFormat format, std::size_t fence = kShortestFence);

    static constexpr std::size_t kShortestFence = 3;
    static constexpr std::string_view kIndent = "    ";

    const PostFormatEntry& Entry() const { return *m_entry; }
    PostFormat Format() const { return m_entry->format; }
    bool Indented() const { return m_entry->indented; }

    // After the name line's CR LF, before the lines.
    const std::string& Open() const { return m_open; }
    // After the lines of a part that is not the block's last.
    const std::string& Close() const { return m_close; }
    // After the lines of the block's last part: the empty line and the close.
    const std::string& End() const { return m_end; }

    // Counted as the format's boards count.
    PostTextCount Count(const char* bytes, std::size_t size) const {
        return m_entry->count(bytes, size);
    }
    std::size_t Length(std::string_view bytes) const {
        return Count(bytes.data(), bytes.size()).length;
    }
    std::size_t MostBytesPerUnit() const { return m_entry->mostBytesPerUnit; }

    // The name line as the format shows it: where it escapes names, a
    // backslash before each of \ ` * _ [ ] < > & ~ |, before a leading # + - =
    // and before the . or ) after the digits the line begins with.
    std::string NameLine(std::string_view name) const;
    // The name line's own text back from its marked form.
    std::string NameOf(std::string_view nameLine) const;
    // The longest start of a marked name line that counts at most `length`,
    // never cutting a character or an escape from what it escapes.
    std::size_t CutNameLine(std::string_view nameLine, std::size_t length) const;

  private:
    const PostFormatEntry* m_entry;
    std::string m_open;
    std::string m_close;
    std::string m_end;
};

// The line that begins each segment of a post divided by characters, "Part
// K of N", and the blank line after it, as the post holds them.
std::string PartLine(std::size_t segment, std::size_t segments);
// Its size in bytes (and its length in every count) for a segment number of
// `segmentDigits` digits and a count of `countDigits` digits.
std::size_t PartLineSize(std::size_t segmentDigits, std::size_t countDigits);
std::size_t DigitsOf(std::size_t number);
