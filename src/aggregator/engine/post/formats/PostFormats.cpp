#include "post/formats/PostFormats.h"

#include <algorithm>
#include <cstring>

#include <wx/translation.h>

namespace {

constexpr std::size_t kShortestFence = 3;
// The longest fence under a limit of characters is this share of it: two
// fences and the name line leave most of a segment to the lines.
constexpr std::size_t kMostFenceShare = 8;

std::string NoMarks(std::size_t /*fence*/) {
    return {};
}

std::string CodeOpen(std::size_t /*fence*/) {
    return "[CODE]\r\n";
}

std::string CodeClose(std::size_t /*fence*/) {
    return "[/CODE]\r\n";
}

std::string FenceLine(std::size_t fence) {
    return std::string(std::max(fence, kShortestFence), '`') + "\r\n";
}

std::string FenceClose(std::size_t fence) {
    return FenceLine(fence) + "\r\n";
}

std::string BlankLine(std::size_t /*fence*/) {
    return "\r\n";
}

// One longer than the lines' longest run of backticks, and at least three;
// 0 where that takes more than its share of a segment.
std::size_t FenceFor(const char* lines, std::size_t size, PostLimit limit) {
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
    const std::size_t fence = std::max(longest + 1, kShortestFence);
    if (!limit.InLines() &&
        fence > static_cast<std::size_t>(limit.CharacterCount()) / kMostFenceShare) {
        return 0;
    }
    return fence;
}

}  // namespace

const std::vector<PostFormatEntry>& PostFormats() {
    // BBCode's "[CODE]" tags, the tool's own form; Markdown's fences of
    // backticks, whose lines are indented where no fence fits; Markdown's
    // indented lines, for boards that show no fences.
    static const std::vector<PostFormatEntry> formats{
        {PostFormat::kBbcode, "bbcode", wxTRANSLATE("[CODE] tags"), CodeOpen, CodeClose,
         CountPostText, 1, false, false, nullptr, PostFormat::kBbcode},
        {PostFormat::kMarkdownFenced, "markdown", wxTRANSLATE("Markdown, fenced"), FenceLine,
         FenceClose, CountMarkdownText, 4, true, false, FenceFor, PostFormat::kMarkdownIndented},
        {PostFormat::kMarkdownIndented, "markdown-indented", wxTRANSLATE("Markdown, indented"),
         BlankLine, NoMarks, CountMarkdownText, 4, true, true, nullptr,
         PostFormat::kMarkdownIndented},
    };
    return formats;
}

const PostFormatEntry& EntryOf(PostFormat format) {
    for (const PostFormatEntry& entry : PostFormats()) {
        if (entry.format == format) {
            return entry;
        }
    }
    return PostFormats().front();
}

std::optional<PostFormat> FormatOfKey(std::string_view key) {
    for (const PostFormatEntry& entry : PostFormats()) {
        if (key == entry.key) {
            return entry.format;
        }
    }
    return std::nullopt;
}
