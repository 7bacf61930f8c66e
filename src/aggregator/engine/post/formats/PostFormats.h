#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "post/ForumLength.h"
#include "post/PostFormat.h"
#include "post/PostLimit.h"

// Everything a post format is, in one entry: its key in the settings file
// and on the command line, its label (a text marked for translation), how it
// marks a block and a divided block's part, how a segment is counted, how a
// name line is escaped and, for fences, how the fence is chosen. The
// composer, the divider, the settings, the dialog and the command line ask
// the entry; a further format is one more entry in PostFormats.cpp and its
// catalog texts.
//
// A block is its name line, the marks that open it, the file's lines, one
// empty line and the marks that close it. A part of a divided block is
// marked as a whole block: its own lines, then the closing marks.
struct PostFormatEntry {
    PostFormat format;
    const char* key;
    const char* label;
    // After the name line's CR LF, before the lines, and after the lines;
    // `fence` is the backticks of a fenced block, ignored by other formats.
    std::string (*open)(std::size_t fence);
    std::string (*close)(std::size_t fence);
    // Counted as the format's boards count: the strictest forum count for
    // BBCode (ForumLength), one for each character for Markdown.
    PostTextCount (*count)(const char* bytes, std::size_t size);
    // The most bytes that text of a length of 1 can take in that count.
    std::size_t mostBytesPerUnit;
    // Whether a name line escapes what the format would read as marks
    // (NameLine, NameOf and CutNameLine of PostMarking).
    bool escapesNames;
    // Whether each line of a block stands after four spaces.
    bool indented;
    // For a fenced format: the fence that lines need in a segment of
    // `limit`, or 0 where a run of backticks in them is too long for any
    // fence there and the lines are marked in `fallback` instead.
    std::size_t (*fenceFor)(const char* lines, std::size_t size, PostLimit limit);
    PostFormat fallback;
};

// The formats, in the order the dialog offers them; the first is the default.
const std::vector<PostFormatEntry>& PostFormats();
const PostFormatEntry& EntryOf(PostFormat format);
// The format of a settings file's or the command line's key.
std::optional<PostFormat> FormatOfKey(std::string_view key);
