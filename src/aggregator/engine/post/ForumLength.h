#pragma once

#include <cstddef>
#include <string_view>

// The length of post text as the strictest forum engine counts it, so that a
// text within a limit fits every common engine at that limit: each character
// counts its UTF-8 bytes, except '&' (5), '<' and '>' (4 each) and '"' (6),
// as phpBB counts them once escaped for HTML; a line break counts 2, as a
// browser sends it as CR LF.
//
// Given the post's own bytes (UTF-8, every line ended by CR LF), that is one
// for each byte, with the four characters above counting more.
std::size_t ForumLength(const char* bytes, std::size_t size);

inline std::size_t ForumLength(std::string_view bytes) {
    return ForumLength(bytes.data(), bytes.size());
}

// The forum length of post bytes and their line feeds (their lines), in one pass.
struct PostTextCount {
    std::size_t length = 0;
    std::size_t lineFeeds = 0;
};
PostTextCount CountPostText(const char* bytes, std::size_t size);

// The length of post text as Markdown boards count it: one for each
// character (a Unicode code point), so two for a line break sent as CR LF,
// with nothing more for & < > ". Given the post's own bytes, that is one for
// each byte that does not continue a UTF-8 sequence.
PostTextCount CountMarkdownText(const char* bytes, std::size_t size);

inline std::size_t MarkdownLength(std::string_view bytes) {
    return CountMarkdownText(bytes.data(), bytes.size()).length;
}
