/*
 * Runs Markdown through the cmark-gfm program and cuts the resulting HTML into a flat list of
 * elements. ToHtml passes the text in a temporary file and collects the output through a pipe.
 * ElementsOf then walks that HTML with one moving position, unescaping the text of paragraphs and
 * code blocks and skipping over the contents of other elements.
 */
#include "CommonMark.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "TempFolder.h"

namespace commonmark {

namespace {

// The text of HTML with its entities made characters again: cmark-gfm
// escapes only these four.
std::string Unescaped(const std::string& html) {
    static const struct {
        const char* entity;
        char character;
    } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
    std::string text;
    // A single pass that never rereads what it has produced: "&amp;lt;" becomes "&lt;", not "<".
    for (std::size_t n = 0; n < html.size();) {
        bool replaced = false;
        for (const auto& e : kEntities) {
            const std::string entity = e.entity;
            if (html.compare(n, entity.size(), entity) == 0) {
                text += e.character;
                n += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += html[n++];
        }
    }
    return text;
}

struct PipeCloser {
    void operator()(std::FILE* pipe) const { pclose(pipe); }
};

}  // namespace

std::optional<std::string> ToHtml(const std::string& markdown) {
    // The folder object has to outlive the command, which reads the file inside it.
    const TempFolder folder;
    const std::string path = PathOf(folder.WriteBytes("post.md", markdown)).string();
    const std::string command =
        "cmark-gfm --extension table --extension strikethrough '" + path + "' 2>&1";
    std::unique_ptr<std::FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    if (!pipe) {
        return std::nullopt;
    }
    std::string html;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        html.append(buffer, got);
    }
    // popen succeeds even when the shell cannot find the program, so only the exit status tells.
    // release() keeps PipeCloser from closing the pipe a second time.
    if (pclose(pipe.release()) != 0) {
        return std::nullopt;
    }
    return html;
}

std::vector<Element> ElementsOf(const std::string& html) {
    std::vector<Element> elements;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at)) {
        // Stores the text between the tags and moves `at` past the closing one. Without a closing
        // tag the rest of the HTML is taken and the loop ends.
        const auto element = [&](Element::Kind kind, const std::string& open,
                                 const std::string& close) {
            const std::size_t end = html.find(close, at + open.size());
            elements.push_back(
                {kind, Unescaped(html.substr(at + open.size(), end - at - open.size()))});
            at = end == std::string::npos ? end : end + close.size();
        };
        if (html.compare(at, 3, "<p>") == 0) {
            element(Element::kParagraph, "<p>", "</p>");
        } else if (html.compare(at, 11, "<pre><code>") == 0) {
            element(Element::kCode, "<pre><code>", "</code></pre>");
        } else {
            // A code block whose code tag has attributes also lands here, as "<pre>". A tag that
            // is never closed, such as "<hr />", is stepped over by itself.
            const std::size_t end = html.find('>', at);
            elements.push_back({Element::kOther, html.substr(at, end - at + 1)});
            // Skip to the end of the element, whatever it holds.
            const std::size_t nameEnd = html.find_first_of(" >", at + 1);
            const std::string close = "</" + html.substr(at + 1, nameEnd - at - 1) + ">";
            const std::size_t closed = html.find(close, at);
            at = closed == std::string::npos ? end : closed + close.size();
        }
    }
    return elements;
}

}  // namespace commonmark
