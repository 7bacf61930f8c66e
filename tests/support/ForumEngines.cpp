/*
 * Counts a UTF-8 text the way several forum engines do, in one pass over its bytes, and splits
 * posts into lines. MeasuresOf keeps three running totals and hands them out per engine;
 * LongestMeasure and CharacterMeasure pick from its result. StrictestMeasure counts separately,
 * taking the largest cost for each character, so its sum can exceed every single engine's.
 */
#include "ForumEngines.h"

#include <algorithm>

namespace forum_engines {

namespace {

bool IsLeadByte(unsigned char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::vector<Measure> MeasuresOf(const std::string& text) {
    std::size_t characters = 0;
    std::size_t escaped = 0;
    std::size_t bytes = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\r') {
            continue;  // a line break is counted at its line feed
        }
        if (byte == '\n') {
            characters += 2;
            escaped += 2;
            bytes += 2;
            continue;
        }
        // Continuation bytes add to the byte total only. For "é&" and a line feed the totals are 4
        // characters, 8 escaped and 5 bytes.
        ++bytes;
        if (!IsLeadByte(byte)) {
            continue;
        }
        ++characters;
        switch (byte) {
            case '&':
                escaped += 5;  // &amp;
                break;
            case '<':
            case '>':
                escaped += 4;  // &lt; &gt;
                break;
            case '"':
                escaped += 6;  // &quot;
                break;
            default:
                escaped += 1;
        }
    }
    return {{"vBulletin", characters},
            {"SMF", characters},
            {"Discourse", characters},
            {"phpBB", escaped},
            {"MyBB", bytes}};
}

std::size_t LongestMeasure(const std::string& text) {
    std::size_t longest = 0;
    for (const Measure& measure : MeasuresOf(text)) {
        longest = std::max(longest, measure.length);
    }
    return longest;
}

std::size_t StrictestMeasure(const std::string& text) {
    // "é&" and a line feed give 2 + 5 + 2 = 9 here, against a LongestMeasure of 8.
    std::size_t length = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (byte) {
            case '\r':
                break;  // counted with its line feed
            case '\n':
                length += 2;
                break;
            case '&':
                length += 5;
                break;
            case '<':
            case '>':
                length += 4;
                break;
            case '"':
                length += 6;
                break;
            default:
                ++length;  // each byte of a character: its bytes are the most it counts
        }
    }
    return length;
}

std::size_t CharacterMeasure(const std::string& text) {
    // Relies on MeasuresOf listing a character-counting engine first.
    return MeasuresOf(text).front().length;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line feed adds no empty line, but blank lines inside are kept: "a\r\n\nb" gives "a",
    // "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace forum_engines
