// The fenced Markdown post: any file's lines, whole or divided by any limit
// from 1000 characters, come back exactly from between the fences of its
// parts, each fence longer than every run of backticks between them (or,
// for a run too long for a fence within the limit, from the indented lines).
#include <algorithm>
#include <string>
#include <vector>

#include "ForumEngines.h"
#include "FuzzSupport.h"
#include "post/PostLimit.h"

namespace {

bool IsFence(const std::string& line) {
    return line.size() >= 3 && line.find_first_not_of('`') == std::string::npos;
}

// The post of one block of `lines`, divided as `limit` says.
DividedPost Compose(PostLimit limit, const std::string& lines) {
    return DividedOf(PostStyle{limit, PostFormat::kMarkdownFenced, {}}, {{"map.csv", lines, 0}});
}

// The lines between the fences of each part, in order; the part lines skipped.
std::string LinesBack(const DividedPost& post, std::size_t limit) {
    const std::vector<PostSegment>& segments = post.segments;
    std::string back;
    for (std::size_t n = 0; n < segments.size(); ++n) {
        const std::string text = post.text.substr(segments[n].begin, segments[n].size);
        if (limit > 0) {
            Require(forum_engines::CharacterMeasure(text) <= limit, "no segment over the limit");
        }
        const std::vector<std::string> lines = forum_engines::LinesOf(text);
        std::size_t l = segments.size() > 1 ? 2 : 0;
        if (l > 0) {
            Require(lines[0] ==
                        "Part " + std::to_string(n + 1) + " of " + std::to_string(segments.size()),
                    "the part line");
        }
        Require(l + 1 < lines.size(), "a name line, then a fence");
        std::string content;
        if (limit > 0 && lines[l + 1].empty()) {
            // Lines of a run of backticks too long for a fence within the
            // limit are indented instead.
            for (l += 2; l < lines.size() && lines[l].compare(0, 4, "    ") == 0; ++l) {
                content += lines[l].substr(4) + "\r\n";
            }
            Require(l == lines.size() || (l + 1 == lines.size() && lines[l].empty()),
                    "indented lines, then the block's empty line");
            back += content + (l < lines.size() ? "\r\n" : "");
            continue;
        }
        Require(IsFence(lines[l + 1]), "a name line, then a fence");
        const std::string& fence = lines[l + 1];
        for (l += 2; l < lines.size() && lines[l] != fence; ++l) {
            Require(lines[l].find(fence) == std::string::npos, "the fence outgrows every run");
            content += lines[l] + "\r\n";
        }
        Require(l + 2 == lines.size() && lines[l + 1].empty(), "the fence closed, a blank line");
        back += content;
    }
    return back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    if (size < 3) {
        return 0;
    }
    const long limit = PostLimit::kFewestCharacters + static_cast<long>(ThreeBytesAt(data) % 4000);
    const std::string lines = DecodedLines(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::string expected = lines + "\r\n";  // the lines and the block's empty line

    const DividedPost whole = Compose(PostLimit::Lines(), lines);
    Require(whole.segments.size() == 1, "one segment by lines");
    Require(LinesBack(whole, 0) == expected, "the lines back from between the fences");

    // Divided, the parts' lines make the file's again where no line was
    // divided inside; a divided line comes back with the break it was given.
    const DividedPost divided = Compose(*PostLimit::Characters(limit), lines);
    std::string back = LinesBack(divided, static_cast<std::size_t>(limit));
    std::string joined;
    for (std::size_t at = 0; at < back.size();) {
        const std::size_t end = back.find("\r\n", at);
        joined += back.substr(at, end - at);
        at = end + 2;
        if (expected.compare(joined.size(), 2, "\r\n") == 0) {
            joined += "\r\n";
        }
    }
    Require(joined == expected, "the lines back from the divided parts");
    return 0;
}
