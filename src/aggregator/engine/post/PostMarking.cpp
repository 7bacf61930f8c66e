/*
 * Wraps a block in its format's marks and turns names into name lines and back. The constructor
 * makes the opening, closing and end marks once from the format's entry, and the accessors only
 * hand them out. NameLine, NameOf and CutNameLine have to agree on what an escape is; the first
 * two copy a name unchanged where the entry does not escape names. The free functions at the end
 * make and measure the line that numbers a segment.
 */
#include "post/PostMarking.h"

#include <algorithm>
#include <cstring>

#include "text/Utf8.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPartWord = "Part ";
constexpr std::string_view kOfWord = " of ";

// Characters that Markdown may read as marks wherever they stand in a paragraph.
bool AlwaysEscaped(char c) {
    // strchr also finds the string's terminating NUL, so a NUL byte has to be ruled out.
    return std::strchr("\\`*_[]<>&~|", c) != nullptr && c != '\0';
}

// Characters that begin a heading, a list item, a break or an underline.
bool EscapedAtTheStart(char c) {
    return c == '#' || c == '+' || c == '-' || c == '=';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsEscapable(char c) {
    return AlwaysEscaped(c) || EscapedAtTheStart(c) || c == '.' || c == ')';
}

std::size_t CharacterEnd(std::string_view text, std::size_t at) {
    std::size_t next = at + 1;
    while (next < text.size() && IsUtf8ContinuationByte(static_cast<unsigned char>(text[next]))) {
        ++next;
    }
    return next;
}

}  // namespace

PostMarking::PostMarking(PostFormat format, std::size_t fence)
    : m_entry(&EntryOf(format)), m_open(m_entry->open(fence)), m_close(m_entry->close(fence)) {
    m_end = std::string(kLineEnd) + m_close;
}

std::string PostMarking::NameLine(std::string_view name) const {
    if (!m_entry->escapesNames) {
        return std::string(name);
    }
    std::string line;
    line.reserve(name.size() + 8);
    std::size_t digits = 0;
    while (digits < name.size() && IsDigit(name[digits])) {
        ++digits;
    }
    for (std::size_t n = 0; n < name.size(); ++n) {
        const char c = name[n];
        // Only a name that begins with digits can read as a numbered item: "12. Log" becomes "12\.
        // Log", while "a1. Log" stays as it is.
        const bool listMark = n == digits && digits > 0 && (c == '.' || c == ')');
        if (AlwaysEscaped(c) || (n == 0 && EscapedAtTheStart(c)) || listMark) {
            line += '\\';
        }
        line += c;
    }
    return line;
}

std::string PostMarking::NameOf(std::string_view nameLine) const {
    if (!m_entry->escapesNames) {
        return std::string(nameLine);
    }
    std::string name;
    name.reserve(nameLine.size());
    for (std::size_t n = 0; n < nameLine.size(); ++n) {
        // A backslash before any other character, or at the very end, is text and is kept.
        if (nameLine[n] == '\\' && n + 1 < nameLine.size() && IsEscapable(nameLine[n + 1])) {
            ++n;
        }
        name += nameLine[n];
    }
    return name;
}

std::size_t PostMarking::CutNameLine(std::string_view nameLine, std::size_t length) const {
    std::size_t end = 0;
    std::size_t counted = 0;
    while (end < nameLine.size()) {
        std::size_t next = CharacterEnd(nameLine, end);
        if (m_entry->escapesNames && nameLine[end] == '\\' && next < nameLine.size()) {
            next = CharacterEnd(nameLine, next);  // an escape and what it escapes
        }
        counted += Length(nameLine.substr(end, next - end));
        // Where each character counts 1, "a\_b" cut at 2 gives 1: "a" counts 1 and the whole
        // escape would bring it to 3.
        if (counted > length) {
            break;
        }
        end = next;
    }
    return end;
}

std::string PartLine(std::size_t segment, std::size_t segments) {
    return std::string(kPartWord) + std::to_string(segment) + std::string(kOfWord) +
           std::to_string(segments) + "\r\n\r\n";
}

std::size_t PartLineSize(std::size_t segmentDigits, std::size_t countDigits) {
    // Has to match what PartLine writes: segment 3 of 12 takes 5 + 1 + 4 + 2 + 4 = 16 bytes.
    return kPartWord.size() + segmentDigits + kOfWord.size() + countDigits + 2 * kLineEnd.size();
}

std::size_t DigitsOf(std::size_t number) {
    // Starts at 1 so that 0 has its one digit.
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}
