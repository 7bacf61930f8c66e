// The formats' entries and the boards' table: each format's marks, part
// line, count and escaping from its own entry, and the README's list of
// boards against the engine's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "post/Boards.h"
#include "post/PostMarking.h"
#include "post/formats/PostFormats.h"

namespace {

TEST(PostFormats, EachEntryMarksCountsAndEscapesAsItsFormat) {
    const struct {
        PostFormat format;
        const char* key;
        const char* open;
        const char* end;
        std::size_t lengthOfAmpersandAndE;  // "&\xC3\xA9": & and é
        const char* nameLine;               // of "1. a_b"
    } cases[] = {
        {PostFormat::kBbcode, "bbcode", "[CODE]\r\n", "\r\n[/CODE]\r\n", 5 + 2, "1. a_b"},
        {PostFormat::kMarkdownFenced, "markdown", "```\r\n", "\r\n```\r\n\r\n", 2, "1\\. a\\_b"},
        {PostFormat::kMarkdownIndented, "markdown-indented", "\r\n", "\r\n", 2, "1\\. a\\_b"},
    };
    ASSERT_EQ(PostFormats().size(), std::size(cases));
    for (const auto& c : cases) {
        const PostFormatEntry& entry = EntryOf(c.format);
        EXPECT_EQ(std::string(entry.key), c.key);
        EXPECT_EQ(FormatOfKey(c.key), c.format);
        const PostMarking marking(c.format);
        EXPECT_EQ(marking.Open(), c.open) << c.key;
        EXPECT_EQ(marking.End(), c.end) << c.key;
        EXPECT_EQ(marking.Length("&\xC3\xA9"), c.lengthOfAmpersandAndE) << c.key;
        EXPECT_EQ(marking.NameLine("1. a_b"), c.nameLine) << c.key;
        EXPECT_EQ(marking.NameOf(c.nameLine), "1. a_b") << c.key;
    }
    EXPECT_EQ(FormatOfKey("Markdown"), std::nullopt);
    // The fence: one longer than the longest run of backticks, indented
    // instead where it would take more than an eighth of a segment.
    const PostFormatEntry& fenced = EntryOf(PostFormat::kMarkdownFenced);
    const std::string ticks = "a ```` b\r\n";
    EXPECT_EQ(fenced.fenceFor(ticks.data(), ticks.size(), PostLimit::Lines()), 5u);
    EXPECT_EQ(PostMarking(PostFormat::kMarkdownFenced, 5).Open(), "`````\r\n");
    const std::string long_ = std::string(200, '`');
    EXPECT_EQ(fenced.fenceFor(long_.data(), long_.size(), *PostLimit::Characters(1000)), 0u);
    EXPECT_EQ(fenced.fallback, PostFormat::kMarkdownIndented);
    EXPECT_EQ(PartLine(9, 10), "Part 9 of 10\r\n\r\n");
    EXPECT_EQ(PartLineSize(1, 2), PartLine(9, 10).size());
}

// The README lists each board once, as the engine's table has it.
TEST(Boards, TheReadmeListsTheEnginesBoards) {
    std::ifstream readme(TOVRISK_README);
    ASSERT_TRUE(readme) << TOVRISK_README;
    // The rows of the table whose head names --board, up to its end.
    std::string rows;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| `--board` |", 0) == 0) {
            inTable = true;
        } else if (inTable && line.rfind("| `", 0) == 0) {
            rows += line + "\n";
        } else if (inTable && line.rfind("|---", 0) != 0) {
            break;
        }
    }
    std::string expected;
    for (const Board& board : Boards()) {
        expected += std::string("| `") + board.key + "` | " + board.label + " | " +
                    std::to_string(board.characters) + " | `" + EntryOf(board.format).key + "` |\n";
        EXPECT_EQ(BoardOfKey(board.key), &board);
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(BoardOfKey("usenet"), nullptr);
}

}  // namespace
