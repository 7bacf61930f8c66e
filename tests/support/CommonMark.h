#pragma once

#include <optional>
#include <string>
#include <vector>

// Markdown read back by a real CommonMark renderer, cmark-gfm (the program
// Debian ships, which scripts/setup installs), with GitHub's tables and
// strikethrough: the post's text becomes HTML, and the HTML its paragraphs
// and code blocks in their order. A Linux program: the tests under Wine
// do not build it.
namespace commonmark {

// The HTML that cmark-gfm makes of `markdown`; nothing when it cannot be run.
std::optional<std::string> ToHtml(const std::string& markdown);

// A paragraph or a code block of the HTML, its text unescaped.
struct Element {
    enum Kind { kParagraph, kCode, kOther } kind;
    std::string text;
};
// The top-level elements of the HTML: "<p>" paragraphs, "<pre><code>"
// blocks, and anything else as kOther with its tag.
std::vector<Element> ElementsOf(const std::string& html);

}  // namespace commonmark
