#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ForumEngines.h"
#include "post/ForumLength.h"
#include "post/PostDivider.h"
#include "text/LargeText.h"

namespace {

using forum_engines::CharacterMeasure;
using forum_engines::LinesOf;
using forum_engines::StrictestMeasure;

constexpr PostFormat kFormats[] = {PostFormat::kBbcode, PostFormat::kMarkdownFenced,
                                   PostFormat::kMarkdownIndented};

std::string FormatName(PostFormat format) {
    switch (format) {
        case PostFormat::kBbcode:
            return "BBCode";
        case PostFormat::kMarkdownFenced:
            return "fenced";
        case PostFormat::kMarkdownIndented:
            return "indented";
    }
    return "";
}

// The length of text as the format's boards count it, worked out by the test.
std::size_t BoardMeasure(PostFormat format, const std::string& text) {
    return format == PostFormat::kBbcode ? StrictestMeasure(text) : CharacterMeasure(text);
}

TEST(ForumLength, CountsEachCharacterAsTheStrictestForumDoes) {
    const struct {
        const char* text;
        std::size_t length;
    } cases[] = {
        {"", 0},
        {"Group 001", 9},
        {"&", 5},
        {"<", 4},
        {">", 4},
        {"\"", 6},
        {"'", 1},
        {"\xC3\xA4\xC2\xB0", 4},          // "ä°": two bytes each
        {"\xE2\x82\xAC\xE3\x82\xA8", 6},  // "€エ": three bytes each
        {"\xF0\x9F\x98\x80", 4},          // an emoji: four bytes
        {"\r\n", 2},                      // a line break as the browser sends it
        {"\r\n\r\n", 4},
        {"a&b<c>\"d\"\r\n", 1 + 5 + 1 + 4 + 1 + 4 + 6 + 1 + 6 + 2},
        {"[CODE]\r\n", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ForumLength(c.text), c.length) << c.text;
        // Markdown boards count each character once and a break twice.
        EXPECT_EQ(MarkdownLength(c.text), CharacterMeasure(c.text)) << c.text;
        // The test's own reading of the engines' rules agrees.
        EXPECT_EQ(StrictestMeasure(c.text), c.length) << c.text;
    }
    // Long text is counted many bytes at a time: the count is the same at
    // every length and offset, also where every byte counts the most.
    EXPECT_EQ(ForumLength(std::string(10000, '&') + std::string(5000, 'x')), 50000u + 5000u);
    EXPECT_EQ(ForumLength(std::string(16 * 51 * 3 + 7, '"')), 6u * (16 * 51 * 3 + 7));
    std::mt19937 random(3);
    const std::string pieces[] = {"&", "<", ">", "\"", "a", "b", " ", "\r\n", "\xC3\xA4"};
    for (std::size_t size : {15u, 16u, 17u, 100u, 4097u, 70000u}) {
        std::string text;
        while (text.size() < size) {
            text += pieces[random() % std::size(pieces)];
        }
        for (std::size_t offset : {0u, 1u, 7u}) {
            // Not inside a line break: the count takes CR LF as one break.
            const std::size_t start = text.compare(offset, 1, "\n") == 0 ? offset + 1 : offset;
            const std::string part = text.substr(start);
            EXPECT_EQ(ForumLength(part), StrictestMeasure(part)) << size << " from " << offset;
            EXPECT_EQ(MarkdownLength(part), CharacterMeasure(part)) << size << " from " << offset;
            EXPECT_EQ(CountMarkdownText(part.data(), part.size()).lineFeeds,
                      static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n')));
            EXPECT_EQ(CountPostText(part.data(), part.size()).lineFeeds,
                      static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n')));
        }
    }
}

// One block as the composer adds it: its name line and the file's lines.
struct Block {
    std::string name;
    std::vector<std::string> lines;
};

std::string Joined(const std::vector<std::string>& lines, const std::string& before = "") {
    std::string text;
    for (const std::string& line : lines) {
        text += before + line + "\r\n";
    }
    return text;
}

struct Post {
    std::string text;
    std::vector<PostSegment> segments;
    std::vector<int> lineCounts;
    std::string Segment(std::size_t n) const {
        return text.substr(segments[n].begin, segments[n].size);
    }
};

// The size the divider is told of a block's lines before they come, from
// their size: as a file's bytes, none, or a guess wide of the mark.
using SizeTold = std::size_t (*)(std::size_t bytes);

// Builds as the composer does, over the memory of `previous`: again while
// the part lines ask for room for another count of digits, from a numbering
// of none; each block's size told first where `told` is given.
DividedPost Build(const PostStyle& style, const std::vector<Block>& blocks, SizeTold told = nullptr,
                  DividedPost previous = {}) {
    PartNumbering numbering;
    for (int pass = 0;; ++pass) {
        EXPECT_LT(pass, 4) << "the part lines' digits settle";
        PostDivider divider(style, std::move(previous), numbering);
        for (const Block& block : blocks) {
            divider.BeginBlock(block.name);
            const std::string lines = Joined(block.lines);
            if (told != nullptr) {
                divider.Expect(told(lines.size()));
            }
            divider.Append(lines.data(), lines.size());
            divider.EndBlock(static_cast<int>(block.lines.size()));
        }
        const bool finished = divider.Finish();
        numbering = divider.Next();
        previous = divider.Take();
        if (finished) {
            return previous;
        }
    }
}

Post Divide(PostLimit limit, const std::vector<Block>& blocks,
            PostFormat format = PostFormat::kBbcode, SizeTold told = nullptr,
            std::vector<PostPiece>* pieces = nullptr) {
    DividedPost divided = Build(PostStyle{limit, format, {}}, blocks, told);
    if (pieces != nullptr) {
        *pieces = divided.pieces;
    }
    return {divided.text, divided.segments, divided.lineCounts};
}

// A part of a block as a segment shows it: its name line and its lines.
struct Part {
    std::string name;
    std::vector<std::string> lines;
};

bool IsFence(const std::string& line) {
    return line.size() >= 3 && line.find_first_not_of('`') == std::string::npos;
}

// Reads a segment as whole blocks of its format, after its part line where
// `partLine` is given; fails the test where it is not.
std::vector<Part> PartsOf(const std::string& segment, PostFormat format = PostFormat::kBbcode,
                          const std::string& partLine = "") {
    std::vector<Part> parts;
    const std::vector<std::string> lines = LinesOf(segment);
    std::size_t n = 0;
    if (!partLine.empty()) {
        EXPECT_GE(lines.size(), 2u);
        if (lines.size() < 2) {
            return parts;
        }
        EXPECT_EQ(lines[0], partLine);
        EXPECT_EQ(lines[1], "") << "a blank line after the part line";
        n = 2;
    }
    while (n < lines.size()) {
        Part part{lines[n], {}};
        EXPECT_LT(n + 1, lines.size());
        if (n + 1 >= lines.size()) {
            return parts;
        }
        if (format == PostFormat::kBbcode) {
            EXPECT_NE(part.name, "[CODE]");
            EXPECT_EQ(lines[n + 1], "[CODE]") << "after the name line " << part.name;
            n += 2;
            while (n < lines.size() && lines[n] != "[/CODE]") {
                EXPECT_NE(lines[n], "[CODE]");
                part.lines.push_back(lines[n++]);
            }
            EXPECT_LT(n, lines.size()) << "every [CODE] is closed in its segment";
            ++n;
        } else if (format == PostFormat::kMarkdownFenced) {
            const std::string fence = lines[n + 1];
            EXPECT_TRUE(IsFence(fence)) << "after the name line " << part.name;
            n += 2;
            while (n < lines.size() && lines[n] != fence) {
                part.lines.push_back(lines[n++]);
            }
            EXPECT_LT(n, lines.size()) << "every fence is closed in its segment";
            EXPECT_LT(n + 1, lines.size());
            if (n + 1 < lines.size()) {
                EXPECT_EQ(lines[n + 1], "") << "a blank line after the closing fence";
            }
            n += 2;
            // The fence is longer than every run of backticks in the part.
            for (const std::string& line : part.lines) {
                EXPECT_EQ(line.find(fence), std::string::npos) << line;
            }
        } else {
            EXPECT_EQ(lines[n + 1], "") << "a blank line after the name line " << part.name;
            n += 2;
            while (n < lines.size() && lines[n].compare(0, 4, "    ") == 0) {
                part.lines.push_back(lines[n++].substr(4));
            }
            if (n < lines.size()) {
                EXPECT_EQ(lines[n], "") << "the block's empty line ends it";
                part.lines.push_back("");
                ++n;
            }
        }
        parts.push_back(part);
    }
    return parts;
}

// The fence of a block of these lines: one longer than their longest run
// of backticks, and at least three.
std::string FenceOf(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        for (std::size_t at = line.find('`'); at != std::string::npos; at = line.find('`', at)) {
            const std::size_t end = std::min(line.find_first_not_of('`', at), line.size());
            longest = std::max(longest, end - at);
            at = end;
        }
    }
    return std::string(std::max<std::size_t>(longest + 1, 3), '`');
}

std::string BlockText(const Block& block, PostFormat format = PostFormat::kBbcode) {
    switch (format) {
        case PostFormat::kBbcode:
            break;
        case PostFormat::kMarkdownFenced: {
            const std::string fence = FenceOf(block.lines);
            return block.name + "\r\n" + fence + "\r\n" + Joined(block.lines) + "\r\n" + fence +
                   "\r\n\r\n";
        }
        case PostFormat::kMarkdownIndented:
            return block.name + "\r\n\r\n" + Joined(block.lines, "    ") + "\r\n";
    }
    return block.name + "\r\n[CODE]\r\n" + Joined(block.lines) + "\r\n[/CODE]\r\n";
}

std::string PartLineOf(std::size_t segment, std::size_t segments) {
    return "Part " + std::to_string(segment) + " of " + std::to_string(segments);
}

// Checks every promise of a division by characters against the engines'
// own counts, worked out independently of the program.
void ExpectDividedWithinTheLimit(int limit, const std::vector<Block>& blocks,
                                 PostFormat format = PostFormat::kBbcode) {
    SCOPED_TRACE("limit " + std::to_string(limit) + ", " + FormatName(format));
    const Post post = Divide(*PostLimit::Characters(limit), blocks, format);
    const auto max = static_cast<std::size_t>(limit);
    ASSERT_FALSE(post.segments.empty());
    ASSERT_EQ(post.segments.size(), post.lineCounts.size());

    // The segments lie one after the other and make the whole post; each is
    // within the limit as the format's boards count it, begins with its part
    // line where the post is divided, and is whole blocks of its format.
    const std::size_t count = post.segments.size();
    const auto partLine = [&](std::size_t n) {
        return count > 1 ? PartLineOf(n + 1, count) : std::string();
    };
    const auto partsOf = [&](std::size_t n) {
        return PartsOf(post.Segment(n), format, partLine(n));
    };
    struct FoundPart {
        std::size_t segment;
        Part part;
    };
    std::vector<FoundPart> found;
    std::string joined;
    for (std::size_t n = 0; n < post.segments.size(); ++n) {
        const std::string segment = post.Segment(n);
        EXPECT_EQ(post.segments[n].begin, joined.size());
        joined += segment;
        EXPECT_EQ(post.lineCounts[n], std::count(segment.begin(), segment.end(), '\n'));
        if (format == PostFormat::kBbcode) {
            for (const forum_engines::Measure& measure : forum_engines::MeasuresOf(segment)) {
                EXPECT_LE(measure.length, max) << measure.engine << ", segment " << n + 1;
            }
        } else {
            EXPECT_LE(CharacterMeasure(segment), max) << "segment " << n + 1;
        }
        const std::vector<Part> parts = partsOf(n);
        EXPECT_FALSE(parts.empty()) << "segment " << n + 1;
        for (const Part& part : parts) {
            found.push_back({n, part});
        }
    }
    EXPECT_EQ(joined, post.text);

    std::size_t next = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        SCOPED_TRACE("block " + std::to_string(b));
        // The block's parts: the first under its own name, the others continued.
        ASSERT_LT(next, found.size());
        EXPECT_EQ(found[next].part.name, block.name);
        std::vector<FoundPart> parts{found[next++]};
        while (next < found.size() && found[next].part.name == block.name + " (continued)") {
            parts.push_back(found[next++]);
        }

        // Their lines are the file's lines and the empty line; a part ends
        // inside a line only where that one line alone fills its part.
        std::string expected;
        for (const std::string& line : block.lines) {
            expected += line + "\n";
        }
        expected += "\n";
        std::string actual;
        std::vector<bool> endsInsideALine;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const std::vector<std::string>& lines = parts[p].part.lines;
            bool inside = false;
            for (std::size_t l = 0; l < lines.size(); ++l) {
                actual += lines[l];
                inside = l + 1 == lines.size() && p + 1 < parts.size() &&
                         expected.compare(actual.size(), 1, "\n") != 0;
                if (!inside) {
                    actual += "\n";
                }
            }
            if (inside) {
                EXPECT_EQ(lines.size(), 1u) << "part " << p << " divides a line it need not";
            }
            endsInsideALine.push_back(inside);
        }
        EXPECT_EQ(actual, expected);

        // A block is divided only when it fits no empty segment; then its
        // parts but the last are alone in their segments, each filling it:
        // its next line, or character, would not fit.
        if (parts.size() > 1) {
            const std::string line = partLine(parts[0].segment);
            EXPECT_GT(BoardMeasure(format, line + "\r\n\r\n" + BlockText(block, format)), max);
        }
        const std::string indent = format == PostFormat::kMarkdownIndented ? "    " : "";
        for (std::size_t p = 0; p + 1 < parts.size(); ++p) {
            const std::string segment = post.Segment(parts[p].segment);
            EXPECT_EQ(partsOf(parts[p].segment).size(), 1u) << "part " << p;
            const std::vector<std::string>& following = parts[p + 1].part.lines;
            ASSERT_FALSE(following.empty());
            std::string unit = indent + following.front() + "\r\n";
            if (endsInsideALine[p]) {
                unit = following.front();
                std::size_t size = 1;
                while (size < unit.size() &&
                       (static_cast<unsigned char>(unit[size]) & 0xC0) == 0x80) {
                    ++size;
                }
                unit = unit.substr(0, size);
            }
            EXPECT_GT(BoardMeasure(format, segment) + BoardMeasure(format, unit), max)
                << "part " << p << " leaves room for " << unit;
        }
    }
    EXPECT_EQ(next, found.size()) << "parts of no block";

    // No segment could have held the whole block that begins the next one.
    for (std::size_t n = 0; n + 1 < post.segments.size(); ++n) {
        const std::vector<Part> following = partsOf(n + 1);
        if (following.empty() || following.front().name.find(" (continued)") != std::string::npos) {
            continue;
        }
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) {
            return b.name == following.front().name;
        });
        ASSERT_NE(block, blocks.end());
        EXPECT_GT(
            BoardMeasure(format, post.Segment(n)) + BoardMeasure(format, BlockText(*block, format)),
            max)
            << "segment " << n + 1 << " had room for " << block->name;
    }
}

// Text of many kinds, as the generated posts mix them.
const std::vector<std::string> kAlphabets[] = {
    {"a", "B", "7", " ", ";", ".", "/", ":", "-"},                   // plain ASCII
    {"&", "<", ">", "\"", "a", " "},                                 // what HTML escapes
    {"\xC3\xA4", "\xC3\x9F", "\xC2\xB0", "\xC2\xB1", "x"},           // two bytes
    {"\xE2\x82\xAC", "\xE3\x82\xA8", "\xE6\xB8\xA9", "1"},           // three bytes
    {"\xF0\x9F\x98\x80", "\xF0\x9D\x84\x9E", "&", "\xC3\xA4", "z"},  // four bytes and a mix
};

class PostGenerator {
  public:
    explicit PostGenerator(unsigned seed) : m_random(seed) {}

    std::string Line(std::size_t characters, const std::vector<std::string>& alphabet) {
        std::string line;
        for (std::size_t n = 0; n < characters; ++n) {
            line += alphabet[m_random() % alphabet.size()];
        }
        return line;
    }
    // A block of `lines` lines of up to `longest` characters each.
    Block MakeBlock(const std::string& name, std::size_t lines, std::size_t longest) {
        const auto& alphabet = kAlphabets[m_random() % std::size(kAlphabets)];
        Block block{name, {}};
        for (std::size_t n = 0; n < lines; ++n) {
            block.lines.push_back(Line(m_random() % (longest + 1), alphabet));
        }
        return block;
    }
    std::size_t Between(std::size_t low, std::size_t high) {
        return low + m_random() % (high - low + 1);
    }

  private:
    std::mt19937 m_random;
};

const std::string kLogName = "AutoScan: WVWZZZ1KZAW000123";

std::string MapName(std::size_t n) {
    return "blockmap-" + std::to_string(n) + "-WVWZZZ1KZAW000123.csv";
}

TEST(PostDivision, ShapesOfPostsAtTheEnginesDefaultsAndTheEdges) {
    PostGenerator generate(7);
    struct Case {
        const char* what;
        std::vector<Block> blocks;
    };
    std::vector<Case> cases;
    {
        Case many{"many small blocks", {generate.MakeBlock(kLogName, 5, 40)}};
        for (std::size_t n = 0; n < 300; ++n) {
            many.blocks.push_back(generate.MakeBlock(MapName(n), generate.Between(0, 12), 60));
        }
        cases.push_back(many);
    }
    cases.push_back(
        {"one huge map",
         {generate.MakeBlock(kLogName, 3, 30), generate.MakeBlock(MapName(1), 20000, 50)}});
    cases.push_back(
        {"a huge log",
         {generate.MakeBlock(kLogName, 15000, 70), generate.MakeBlock(MapName(1), 3, 20),
          generate.MakeBlock(MapName(2), 4, 20)}});
    {
        Block longLines = generate.MakeBlock(MapName(1), 6, 10);
        longLines.lines[2] = generate.Line(250000, kAlphabets[4]);  // longer than any segment
        longLines.lines[4] = generate.Line(70000, kAlphabets[1]);
        cases.push_back({"lines longer than a segment",
                         {generate.MakeBlock(kLogName, 2, 10), longLines,
                          generate.MakeBlock(MapName(2), 2, 10)}});
    }
    {
        Block empties{MapName(1), std::vector<std::string>(30000, "")};
        cases.push_back(
            {"empty lines and files", {Block{kLogName, {}}, empties, Block{MapName(2), {}}}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const PostFormat format : kFormats) {
            for (const int limit : {1000, 1001, 2000, 10000, 20000, 32000, 60000, 65535}) {
                ExpectDividedWithinTheLimit(limit, c.blocks, format);
            }
        }
    }
}

TEST(PostDivision, ManyGeneratedPosts) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PostGenerator generate(seed);
        const std::size_t limit = generate.Between(1000, 70000);
        std::vector<Block> blocks{generate.MakeBlock(kLogName, generate.Between(0, 400), 90)};
        const std::size_t maps = generate.Between(1, 40);
        for (std::size_t n = 0; n < maps; ++n) {
            // Now and then a few lines longer than a segment.
            const bool longLines = generate.Between(0, 9) == 0;
            blocks.push_back(longLines
                                 ? generate.MakeBlock(MapName(n), generate.Between(1, 4), 2 * limit)
                                 : generate.MakeBlock(MapName(n), generate.Between(0, 800), 80));
        }
        ExpectDividedWithinTheLimit(static_cast<int>(limit), blocks, kFormats[seed % 3]);
    }
}

TEST(PostDivision, BlocksStayWholeWhileTheyFitAndNameTheirContinuedParts) {
    // 1000 characters: the log block (a name line of 29, the tags, one line
    // of 880) and the part line leave no room for a map of 100 characters,
    // so it goes on alone.
    const Block log{kLogName, {std::string(880, 'x')}};
    const Block map{"m.csv", {std::string(100, 'y')}};
    const Post post = Divide(*PostLimit::Characters(1000), {log, map});
    ASSERT_EQ(post.segments.size(), 2u);
    EXPECT_EQ(post.Segment(0), "Part 1 of 2\r\n\r\n" + BlockText(log));
    EXPECT_EQ(post.Segment(1), "Part 2 of 2\r\n\r\n" + BlockText(map));
    EXPECT_EQ(post.lineCounts, (std::vector<int>{7, 7}));

    // A post that fits one segment has no part line, however near the limit.
    const Block near{kLogName, {std::string(1000 - 27 - 2 - 8 - 2 - 2 - 9, 'x')}};
    ASSERT_EQ(StrictestMeasure(BlockText(near)), 1000u);
    const Post whole = Divide(*PostLimit::Characters(1000), {near});
    ASSERT_EQ(whole.segments.size(), 1u);
    EXPECT_EQ(whole.text, BlockText(near));

    // A map of three lines of 400: two fill the first part, the third and
    // the empty line make the last.
    const Block big{"big.csv",
                    {std::string(400, 'a'), std::string(400, 'b'), std::string(400, 'c')}};
    const Post divided = Divide(*PostLimit::Characters(1000), {Block{kLogName, {}}, big});
    ASSERT_EQ(divided.segments.size(), 3u);
    EXPECT_EQ(divided.Segment(1), "Part 2 of 3\r\n\r\nbig.csv\r\n[CODE]\r\n" +
                                      std::string(400, 'a') + "\r\n" + std::string(400, 'b') +
                                      "\r\n[/CODE]\r\n");
    EXPECT_EQ(divided.Segment(2), "Part 3 of 3\r\n\r\nbig.csv (continued)\r\n[CODE]\r\n" +
                                      std::string(400, 'c') + "\r\n\r\n[/CODE]\r\n");

    // The same in Markdown: each part marked whole, a fence longer than the
    // part's backticks, the indented part going on with its line indented.
    const Block ticks{"t.csv", {std::string(600, 'a'), "````", std::string(600, 'c')}};
    const Post fenced = Divide(*PostLimit::Characters(1000), {ticks}, PostFormat::kMarkdownFenced);
    ASSERT_EQ(fenced.segments.size(), 2u);
    EXPECT_EQ(fenced.Segment(0), "Part 1 of 2\r\n\r\nt.csv\r\n`````\r\n" + std::string(600, 'a') +
                                     "\r\n````\r\n`````\r\n\r\n");
    EXPECT_EQ(fenced.Segment(1), "Part 2 of 2\r\n\r\nt.csv (continued)\r\n`````\r\n" +
                                     std::string(600, 'c') + "\r\n\r\n`````\r\n\r\n");
    const Block wide{"w.csv", {std::string(1500, 'w')}};
    const Post indented =
        Divide(*PostLimit::Characters(1000), {wide}, PostFormat::kMarkdownIndented);
    ASSERT_EQ(indented.segments.size(), 2u);
    const std::size_t first = 1000 - 15 - 7 - 2 - 4 - 2;  // part line, name, blank, indent, break
    EXPECT_EQ(indented.Segment(0),
              "Part 1 of 2\r\n\r\nw.csv\r\n\r\n    " + std::string(first, 'w') + "\r\n");
    EXPECT_EQ(indented.Segment(1), "Part 2 of 2\r\n\r\nw.csv (continued)\r\n\r\n    " +
                                       std::string(1500 - first, 'w') + "\r\n\r\n");
}

TEST(PostDivision, PartLinesCountTheSegmentsWithTheirDigits) {
    // About nine, ten and a hundred segments: however the count's digits
    // grow while dividing, each segment names its number and the count.
    for (const PostFormat format : kFormats) {
        for (const std::size_t maps : {8u, 9u, 10u, 11u, 99u, 100u, 101u}) {
            std::vector<Block> blocks{Block{kLogName, {std::string(900, 'l')}}};
            for (std::size_t n = 0; n < maps; ++n) {
                blocks.push_back(Block{MapName(n), {std::string(880, 'm')}});
            }
            ExpectDividedWithinTheLimit(1000, blocks, format);
            EXPECT_EQ(Divide(*PostLimit::Characters(1000), blocks, format).segments.size(),
                      maps + 1);
        }
    }
}

TEST(PostDivision, ANameTooLongForAnyPartIsCutWhereItMustBe) {
    // 300 '&' count 1500: no part of 1000 characters could hold the name.
    const Block block{"map" + std::string(300, '&') + ".csv",
                      std::vector<std::string>(40, std::string(100, 'r'))};
    const Post post = Divide(*PostLimit::Characters(1000), {Block{kLogName, {}}, block});
    ASSERT_GT(post.segments.size(), 3u);
    std::string lines;
    for (std::size_t n = 1; n < post.segments.size(); ++n) {
        const std::string segment = post.Segment(n);
        EXPECT_LE(forum_engines::LongestMeasure(segment), 1000u) << "segment " << n + 1;
        const std::vector<Part> parts =
            PartsOf(segment, PostFormat::kBbcode, PartLineOf(n + 1, post.segments.size()));
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].name.rfind("map&&&", 0), 0u) << parts[0].name;
        for (const std::string& line : parts[0].lines) {
            lines += line + "\n";
        }
    }
    std::string expected;
    for (const std::string& line : block.lines) {
        expected += line + "\n";
    }
    EXPECT_EQ(lines, expected + "\n");
}

TEST(PostDivision, ByLinesAsBeforeWholeBlocksClosedPastTenThousand) {
    const Block log{kLogName, std::vector<std::string>(9990, "l")};
    const Block first{"map-1.csv", std::vector<std::string>(2, "m")};
    const Block second{"map-2.csv", std::vector<std::string>(3, "m")};
    // 9994 + 6 lines: exactly 10000 keeps the segment open; the next block closes it.
    const Post post = Divide(PostLimit::Lines(), {log, first, second});
    EXPECT_EQ(post.lineCounts, (std::vector<int>{10007}));
    const Post more = Divide(PostLimit::Lines(), {log, first, second, first});
    EXPECT_EQ(more.lineCounts, (std::vector<int>{10007, 6}));
    // The first block alone never closes a segment, however long.
    const Post longLog =
        Divide(PostLimit::Lines(), {Block{kLogName, std::vector<std::string>(20000, "")}, first});
    EXPECT_EQ(longLog.lineCounts, (std::vector<int>{20010}));

    // Markdown closes after the same blocks, its segments without part lines.
    for (const PostFormat format : {PostFormat::kMarkdownFenced, PostFormat::kMarkdownIndented}) {
        SCOPED_TRACE(FormatName(format));
        for (const auto& blocks : {std::vector<Block>{log, first, second},
                                   std::vector<Block>{log, first, second, first}}) {
            const Post bbcode = Divide(PostLimit::Lines(), blocks);
            const Post markdown = Divide(PostLimit::Lines(), blocks, format);
            ASSERT_EQ(markdown.segments.size(), bbcode.segments.size());
            std::string joined;
            std::size_t block = 0;
            for (std::size_t n = 0; n < markdown.segments.size(); ++n) {
                const std::string segment = markdown.Segment(n);
                joined += segment;
                EXPECT_EQ(markdown.lineCounts[n], std::count(segment.begin(), segment.end(), '\n'));
                for (const Part& part : PartsOf(segment, format)) {
                    EXPECT_EQ(part.name, blocks[block++].name) << "segment " << n + 1;
                }
                EXPECT_EQ(PartsOf(segment, format).size(), PartsOf(bbcode.Segment(n)).size());
            }
            EXPECT_EQ(block, blocks.size());
            EXPECT_EQ(joined, markdown.text);
        }
    }
}

}  // namespace

// Told each file's size before its lines, as the composer tells it, the
// divider may begin the next segment ahead of a block; whether the size is
// right, far too small or far too large, the post is the same to the byte.
TEST(PostDivision, TheSizeToldAheadOfABlockChangesNothing) {
    const SizeTold guesses[] = {
        [](std::size_t bytes) { return bytes; },
        [](std::size_t) { return std::size_t{0}; },
        [](std::size_t bytes) { return bytes / 3; },
        [](std::size_t bytes) { return 3 * bytes + 5000; },
    };
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PostGenerator generate(seed);
        const auto limit = static_cast<long>(generate.Between(1000, 12000));
        std::vector<Block> blocks{generate.MakeBlock(kLogName, generate.Between(0, 60), 90)};
        for (std::size_t n = 0, maps = generate.Between(5, 60); n < maps; ++n) {
            blocks.push_back(generate.MakeBlock(MapName(n), generate.Between(0, 200), 80));
        }
        for (const PostFormat format : kFormats) {
            std::vector<PostPiece> untoldPieces;
            const Post untold =
                Divide(*PostLimit::Characters(limit), blocks, format, nullptr, &untoldPieces);
            for (std::size_t g = 0; g < std::size(guesses); ++g) {
                SCOPED_TRACE(FormatName(format) + ", guess " + std::to_string(g));
                std::vector<PostPiece> pieces;
                const Post told =
                    Divide(*PostLimit::Characters(limit), blocks, format, guesses[g], &pieces);
                EXPECT_EQ(told.text, untold.text);
                ASSERT_EQ(told.segments.size(), untold.segments.size());
                for (std::size_t n = 0; n < told.segments.size(); ++n) {
                    EXPECT_EQ(told.segments[n].begin, untold.segments[n].begin);
                    EXPECT_EQ(told.segments[n].size, untold.segments[n].size);
                }
                EXPECT_EQ(told.lineCounts, untold.lineCounts);
                ASSERT_EQ(pieces.size(), untoldPieces.size());
                for (std::size_t n = 0; n < pieces.size(); ++n) {
                    EXPECT_EQ(pieces[n].begin, untoldPieces[n].begin);
                    EXPECT_EQ(pieces[n].size, untoldPieces[n].size);
                    EXPECT_EQ(pieces[n].segment, untoldPieces[n].segment);
                }
            }
        }
    }
}

// Lines handed over whole, as a file's text comes, are indented in one pass
// as the block's lines would be in place: at every length around the
// sixteen bytes copied at a time, with a last line without its line end,
// and whether the count of lines told is right, short or long.
TEST(PostDivision, LinesHandedOverAreIndentedAsInPlace) {
    PostGenerator generate(11);
    std::vector<std::string> texts = {"", "\r\n", "x", "\r\n\r\n\r\n", "a\r\nb"};
    for (const std::size_t length : {0u, 1u, 13u, 14u, 15u, 16u, 17u, 31u, 32u, 33u, 200u}) {
        texts.push_back(std::string(length, 'y') + "\r\n" + std::string(length, 'z'));
        std::string mixed;
        for (int line = 0; line < 40; ++line) {
            mixed += generate.Line(generate.Between(0, length), kAlphabets[line % 5]) + "\r\n";
        }
        texts.push_back(mixed);
    }
    for (const std::string& text : texts) {
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                          (text.empty() || text.back() == '\n' ? 0 : 1);
        const auto divide = [&](bool handedOver, int told) {
            PostDivider divider(PostStyle{PostLimit::Lines(), PostFormat::kMarkdownIndented, {}});
            divider.BeginBlock("map.csv");
            if (handedOver) {
                divider.AppendPostText(text.data(), text.size(), told);
            } else {
                divider.Append(text.data(), text.size());
            }
            if (!text.empty() && text.back() != '\n') {
                divider.AppendLineEnd();
            }
            divider.EndBlock(lines);
            EXPECT_TRUE(divider.Finish());
            return divider.Take().text;
        };
        const std::string inPlace = divide(false, lines);
        for (const int told : {lines, 0, lines / 2, lines + 3}) {
            EXPECT_EQ(divide(true, told), inPlace)
                << "told " << told << " of " << lines << " lines: " << text.substr(0, 40);
        }
    }
}

// A post built again from the same blocks is the same, also over the memory
// of a larger post of other text, in every format, by lines and by
// characters.
TEST(PostDivision, BuiltTwiceFromTheSameInputsGivesTheSamePost) {
    PostGenerator generate(17);
    std::vector<Block> blocks{generate.MakeBlock(kLogName, 300, 90)};
    std::vector<Block> larger{generate.MakeBlock(kLogName, 900, 200)};
    for (std::size_t n = 0; n < 12; ++n) {
        blocks.push_back(generate.MakeBlock(MapName(n), generate.Between(0, 500), 80));
        larger.push_back(generate.MakeBlock(MapName(n), 900, 200));
    }
    const auto expectSame = [](const DividedPost& a, const DividedPost& b) {
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.lineCounts, b.lineCounts);
        ASSERT_EQ(a.segments.size(), b.segments.size());
        for (std::size_t n = 0; n < a.segments.size(); ++n) {
            EXPECT_EQ(a.segments[n].begin, b.segments[n].begin) << n;
            EXPECT_EQ(a.segments[n].size, b.segments[n].size) << n;
        }
        ASSERT_EQ(a.pieces.size(), b.pieces.size());
        for (std::size_t n = 0; n < a.pieces.size(); ++n) {
            const PostPiece& x = a.pieces[n];
            const PostPiece& y = b.pieces[n];
            EXPECT_TRUE(x.begin == y.begin && x.size == y.size && x.lines == y.lines &&
                        x.segment == y.segment && x.block == y.block && x.continued == y.continued)
                << n;
        }
    };
    for (const PostFormat format : kFormats) {
        for (const PostLimit limit :
             {PostLimit::Lines(), *PostLimit::Characters(2000), *PostLimit::Characters(10000)}) {
            SCOPED_TRACE(FormatName(format) + " " + std::to_string(limit.CharacterCount()));
            const PostStyle style{limit, format, {}};
            const DividedPost fresh = Build(style, blocks);
            expectSame(Build(style, blocks), fresh);
            expectSame(Build(style, blocks, nullptr, Build(style, larger)), fresh);
        }
    }
}

// The text grows in one way, which stops the helper that faults its fresh
// memory in before the memory moves: every range the helper faults in lies
// inside the memory alive at that moment, while a large post grows many
// times over what was made for it, its helper slowed so that it is still at
// work when the post outgrows its memory.
TEST(PostBuffer, TheHelperFaultsInOnlyTheMemoryAlive) {
    PostDivider divider(PostStyle{PostLimit::Lines(), PostFormat::kMarkdownIndented, {}}, {}, {},
                        5 << 20);
    divider.CheckFaults([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    std::string lines;
    while (lines.size() < (1u << 20)) {
        lines += "Group 001;Field " + std::to_string(lines.size()) + ";12.5;km/h\r\n";
    }
    const int lineCount = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    // The first block's lines copied whole with their indents, the second's
    // as a decoder of other text appends them, indented in place at its end.
    constexpr int kTimes = 30;
    for (const bool whole : {true, false}) {
        divider.BeginBlock("large.csv");
        for (int n = 0; n < kTimes; ++n) {
            if (whole) {
                divider.AppendPostText(lines.data(), lines.size(), lineCount);
            } else {
                divider.Append(lines.data(), lines.size());
            }
        }
        divider.EndBlock(kTimes * lineCount);
    }
    ASSERT_TRUE(divider.Finish());
    const DividedPost post = divider.Take();
    const PostBuffer::FaultChecks checks = divider.CheckedFaults();
    EXPECT_EQ(checks.outside, 0) << "of " << checks.checked << " ranges";
    if (FreshMemoryFaulter::FaultsInAside()) {
        EXPECT_GT(checks.checked, 0);
    }
    const std::string indented = "    Group 001;Field 0;12.5;km/h\r\n";
    // The name line, a blank line, the indented lines and the empty line.
    const std::string before = "large.csv\r\n\r\n";
    const std::size_t blockSize = before.size() + kTimes * (lines.size() + 4 * lineCount) + 2;
    ASSERT_EQ(post.pieces.size(), 2u);
    for (const PostPiece& piece : post.pieces) {
        EXPECT_EQ(piece.size, blockSize);
        EXPECT_EQ(
            post.text.compare(piece.begin, before.size() + indented.size(), before + indented), 0);
    }
    EXPECT_EQ(post.text.size(), 2 * blockSize);
}
