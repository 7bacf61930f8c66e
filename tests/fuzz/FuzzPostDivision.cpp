// The division of a post by characters: any text and any limit from 1000
// characters give no segment over the limit, every segment its part line
// and whole BBCode, and the files' lines back from their parts.
#include <algorithm>
#include <string>
#include <vector>

#include "ForumEngines.h"
#include "FuzzSupport.h"
#include "post/PostLimit.h"
#include "text/TextFileDecoder.h"

namespace {

// The input as a limit (its first three bytes) and blocks (cut at NUL), each
// a name (its first line, at most 60 bytes, which no part needs to cut) and lines. '[' is taken out
// of the text, so that only the post's own tags are tags.
std::vector<FuzzBlock> BlocksOf(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::replace(text.begin(), text.end(), '[', '(');
    std::vector<FuzzBlock> blocks;
    std::size_t start = 0;
    while (start <= text.size() && blocks.size() < 64) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string chunk = text.substr(start, end - start);
        const std::size_t nameEnd = std::min<std::size_t>(chunk.find_first_of("\r\n"), 60);
        const std::string rawName = chunk.substr(0, std::min(nameEnd, chunk.size()));
        const std::size_t linesStart = std::min(chunk.size(), nameEnd + 1);
        const std::string lines =
            DecodedLines(chunk.data() + linesStart, chunk.size() - linesStart);
        const std::string name =
            std::to_string(blocks.size()) + ":" +
            PostLineUtf8(wxString::From8BitData(rawName.data(), rawName.size()));
        // The size told ahead of the lines, as the composer tells a file's:
        // now right, now half or one and a half of it.
        blocks.push_back({name, lines, lines.size() * (1 + name.size() % 3) / 2});
        start = end + 1;
    }
    return blocks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    if (size < 3) {
        return 0;
    }
    // Mostly small limits, where most is divided; now and then up to the most.
    const unsigned value = ThreeBytesAt(data);
    const long limit = PostLimit::kFewestCharacters +
                       static_cast<long>((value & 0x800000) != 0 ? value % 999001 : value % 9000);
    const std::vector<FuzzBlock> blocks = BlocksOf(data + 3, size - 3);
    const DividedPost divided =
        DividedOf(PostStyle{*PostLimit::Characters(limit), PostFormat::kBbcode, {}}, blocks);
    const std::string& post = divided.text;
    const std::vector<PostSegment>& segments = divided.segments;
    const std::vector<int>& lineCounts = divided.lineCounts;

    // Within the limit and whole BBCode blocks; the segments make the post.
    std::size_t at = 0;
    std::vector<std::string> names;
    std::vector<std::string> contents;
    for (std::size_t n = 0; n < segments.size(); ++n) {
        Require(segments[n].begin == at, "segments follow each other");
        const std::string text = post.substr(segments[n].begin, segments[n].size);
        at += text.size();
        Require(forum_engines::LongestMeasure(text) <= static_cast<std::size_t>(limit),
                "no segment over the limit");
        Require(lineCounts[n] == std::count(text.begin(), text.end(), '\n'), "line counts");
        const std::vector<std::string> lines = forum_engines::LinesOf(text);
        std::size_t first = 0;
        if (segments.size() > 1) {
            Require(lines.size() > 2 &&
                        lines[0] == "Part " + std::to_string(n + 1) + " of " +
                                        std::to_string(segments.size()) &&
                        lines[1].empty(),
                    "each segment's part line and a blank line");
            first = 2;
        }
        for (std::size_t l = first; l < lines.size();) {
            Require(l + 1 < lines.size() && lines[l + 1] == "[CODE]", "a name line and [CODE]");
            names.push_back(lines[l]);
            std::string content;
            for (l += 2; l < lines.size() && lines[l] != "[/CODE]"; ++l) {
                Require(lines[l] != "[CODE]", "no [CODE] inside a block");
                content += lines[l] + "\r\n";
            }
            Require(l < lines.size(), "every [CODE] closed in its segment");
            contents.push_back(content);
            ++l;
        }
    }
    Require(at == post.size(), "the segments make the whole post");

    // Each block's parts give its lines and the empty line; where a part
    // ended inside a line, the next part continues it.
    std::size_t part = 0;
    for (const FuzzBlock& block : blocks) {
        const std::string expected = block.lines + "\r\n";
        Require(part < names.size() && names[part] == block.name, "the block's first part");
        std::string actual = contents[part++];
        while (part < names.size() && names[part] == block.name + " (continued)") {
            if (expected.compare(0, actual.size(), actual) != 0 && actual.size() >= 2) {
                actual.resize(actual.size() - 2);  // the line break a divided line was given
            }
            actual += contents[part++];
        }
        Require(actual == expected, "the file's lines back from its parts");
    }
    Require(part == names.size(), "no part of no block");
    return 0;
}
