/*
 * Supplies the marks around each block of a post in one of three formats, and sizes them. The
 * constructor fixes the marks from the format and the fence length, so FenceFor has to run first
 * where a fenced block's lines may hold long runs of backticks. NameLine escapes a name for the
 * post, CutNameLine shortens that marked form, and NameOf turns it back. The free functions write
 * and measure part lines.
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
    // strchr also matches the zero that ends its set, so without the second test a zero character
    // would count as a mark.
    return std::strchr("\\`*_[]<>&~|", c) != nullptr && c != '\0';
}

// Characters that begin a heading, a list item, a break or an underline.
bool EscapedAtTheStart(char c) {
    return c == '#' || c == '+' || c == '-' || c == '=';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Has to cover every character that NameLine can put a backslash before, or NameOf would leave
// that escape in the name.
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

PostMarking::PostMarking(PostFormat format, std::size_t fence) : m_format(format) {
    switch (format) {
        case PostFormat::kBbcode:
            m_open = "[CODE]\r\n";
            m_close = "[/CODE]\r\n";
            break;
        case PostFormat::kMarkdownFenced: {
            const std::string line = std::string(std::max(fence, kShortestFence), '`') + "\r\n";
            m_open = line;
            m_close = line + "\r\n";
            break;
        }
        case PostFormat::kMarkdownIndented:
            m_open = "\r\n";
            break;
    }
    // Built once the close is known; where the close is empty, as in the indented format, this is
    // the empty line alone.
    m_end = std::string(kLineEnd) + m_close;
}

PostTextCount PostMarking::Count(const char* bytes, std::size_t size) const {
    return m_format == PostFormat::kBbcode ? CountPostText(bytes, size)
                                           : CountMarkdownText(bytes, size);
}

std::string PostMarking::NameLine(std::string_view name) const {
    if (m_format == PostFormat::kBbcode) {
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
        // In "12. a_b" digits is 2, so the dot at index 2 is escaped and the result is "12\.
        // a\_b"; without the test for digits > 0 the dot of ".txt" would be escaped too.
        const bool listMark = n == digits && digits > 0 && (c == '.' || c == ')');
        if (AlwaysEscaped(c) || (n == 0 && EscapedAtTheStart(c)) || listMark) {
            line += '\\';
        }
        line += c;
    }
    return line;
}

std::string PostMarking::NameOf(std::string_view nameLine) const {
    if (m_format == PostFormat::kBbcode) {
        return std::string(nameLine);
    }
    std::string name;
    name.reserve(nameLine.size());
    for (std::size_t n = 0; n < nameLine.size(); ++n) {
        // NameLine doubles a backslash of the name itself, so dropping the first of the pair
        // restores it; one before any other character is kept.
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
        // The pair is taken or left as one step: with each character counting 1, "a\_b" cut to a
        // length of 2 gives "a", as the pair would make 3.
        if (m_format != PostFormat::kBbcode && nameLine[end] == '\\' && next < nameLine.size()) {
            next = CharacterEnd(nameLine, next);  // an escape and what it escapes
        }
        counted += Length(nameLine.substr(end, next - end));
        if (counted > length) {
            break;
        }
        end = next;
    }
    return end;
}

std::size_t PostMarking::FenceFor(const char* lines, std::size_t size) {
    std::size_t longest = 0;
    const char* const end = lines + size;
    for (const char* p = lines; p < end;) {
        const void* found = std::memchr(p, '`', static_cast<std::size_t>(end - p));
        if (found == nullptr) {
            break;
        }
        const char* run = static_cast<const char*>(found);
        p = run;
        while (p < end && *p == '`') {
            ++p;
        }
        longest = std::max(longest, static_cast<std::size_t>(p - run));
    }
    // A longest run of 4 backticks gives a fence of 5; runs of up to 2, or none, give 3.
    return std::max(longest + 1, kShortestFence);
}

std::string PartLine(std::size_t segment, std::size_t segments) {
    return std::string(kPartWord) + std::to_string(segment) + std::string(kOfWord) +
           std::to_string(segments) + "\r\n\r\n";
}

// Has to agree with PartLine: for "Part 3 of 12" it is 5 + 1 + 4 + 2, and 4 for the two line ends,
// so 16.
std::size_t PartLineSize(std::size_t segmentDigits, std::size_t countDigits) {
    return kPartWord.size() + segmentDigits + kOfWord.size() + countDigits + 2 * kLineEnd.size();
}

// Zero has one digit, as std::to_string writes it.
std::size_t DigitsOf(std::size_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}
