// The post in Markdown: composed through the engine's door in both forms,
// read back by a real CommonMark renderer (cmark-gfm), divided under a
// forum's limit, and listed by Post Contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CopyRun.h"
#include "ForumEngines.h"
#include "PressRequests.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "post/ForumLength.h"

#ifndef __WINDOWS__
#include "CommonMark.h"
#endif

namespace {

const std::string kVin = fixtures::kVin;
constexpr PostFormat kMarkdownForms[] = {PostFormat::kMarkdownFenced,
                                         PostFormat::kMarkdownIndented};

const char* FormName(PostFormat format) {
    return format == PostFormat::kMarkdownFenced ? "fenced" : "indented";
}

// A car's scan log and maps of the lines given, composed in a format.
class MarkdownPost : public ::testing::Test {
  protected:
    // Writes the file into the test's folder and adds its path to maps. The paths stay there for
    // the rest of the test, so a later Compose takes the earlier maps too, in the order they were
    // added.
    wxString AddMap(const std::string& name, const std::vector<std::string>& lines) {
        const wxString path = logs.WriteBytes(name, fixtures::JoinLines(lines));
        maps.push_back(path);
        return path;
    }
    // Composes anew into the same run, so post bytes and segments needed afterwards have to be
    // copied first. The ASSERT leaves just this function when it fails; the calling test goes on.
    void Compose(PostFormat format, PostLimit limit = PostLimit::Lines(), bool hide = false) {
        run.m_vin = kVin;
        run.m_mapFiles = maps;
        ASSERT_GT(run.ComposePost(log, logs.Folder(), PostStyle{limit, format, PostHiding{hide}}),
                  0);
    }
    std::vector<std::string> Segments() const {
        std::vector<std::string> segments;
        for (std::size_t n = 0; n < run.m_segments.size(); ++n) {
            segments.push_back(run.SegmentBytes(n));
        }
        return segments;
    }

    TempFolder logs;
    const std::vector<std::string> logLines = fixtures::ScanLogLines(kVin, {"01", "17"});
    // Members are initialized in the order of their declaration: logs and logLines have to stand
    // above log, whose initializer writes those lines into that folder.
    const wxString log = logs.WriteBytes("scan.txt", fixtures::JoinLines(logLines));
    std::vector<wxString> maps;
    CopyRun run;
};

#ifndef __WINDOWS__
// Lines that Markdown would read as marks of its own, or lose, outside code.
const std::vector<std::vector<std::string>> kTrickyFiles = {
    {"\tafter a tab", "a\tb\t", "    \tfour spaces and a tab", "\t"},
    {"  two blanks before", "two blanks after  ", "   ", "", "between empty lines", ""},
    {"```", "~~~", "````python", "~~~~", "``` ```"},
    {"# heading", "## heading", "1. first", "2) second", "- item", "* item", "+ item"},
    {"> quoted", ">> more", "---", "===", "***", "___", "- - -"},
    {"| a | b |", "|---|---|", "| 1 | 2 |", "a | b"},
    {"<b>bold</b>", "<div>", "<!-- comment -->", "&amp; &copy; &#65;", "<https://x.y>"},
    {"Gr\xC3\xBC\xC3\x9F"
     "e 91 \xC2\xB0"
     "C \xE2\x82\xAC",
     "\xE6\xB8\xA9\xE5\xBA\xA6", "\xF0\x9F\x98\x80 emoji"},
    {"`one`", "``two``", "x````y", "`````", "` ` `"},
    {"\\*not emphasis\\*", "C:\\path\\", "*a* _b_ ~~c~~ [d](e)", "line \\"},
};

std::string LinesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// What CommonMark keeps of an indented block's lines: all but the blank
// lines at its very start and end.
std::string WithoutEdgeBlankLines(const std::vector<std::string>& lines) {
    const auto blank = [](const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    };
    // Blank lines between others stay. Of the lines "  two blanks before", "two blanks after  ", "
    // ", "", "between empty lines", "" the loops drop just the last one. With nothing but blank
    // lines first meets last, and the result is empty.
    std::size_t first = 0;
    std::size_t last = lines.size();
    while (first < last && blank(lines[first])) {
        ++first;
    }
    while (last > first && blank(lines[last - 1])) {
        --last;
    }
    return LinesText({lines.begin() + first, lines.begin() + last});
}

std::vector<commonmark::Element> Rendered(const std::string& markdown) {
    const std::optional<std::string> html = commonmark::ToHtml(markdown);
    // Without a renderer this marks the test as failed but returns an empty list, so callers have
    // to assert the number of elements before they index into it.
    EXPECT_TRUE(html.has_value()) << "cmark-gfm could not be run: scripts/setup installs it";
    return html ? commonmark::ElementsOf(*html) : std::vector<commonmark::Element>();
}

TEST_F(MarkdownPost, EveryFileComesBackExactlyFromItsRenderedBlock) {
    for (std::size_t n = 0; n < kTrickyFiles.size(); ++n) {
        AddMap("map-" + std::to_string(n) + ".csv", kTrickyFiles[n]);
    }
    for (const PostFormat format : kMarkdownForms) {
        SCOPED_TRACE(FormName(format));
        Compose(format);
        const std::vector<commonmark::Element> elements = Rendered(run.PostBytes());
        // A name paragraph and a code block for the log and for each of the ten files make 22
        // elements. A line read as Markdown could add or merge elements, so the test stops here
        // before the indexes below go wrong.
        ASSERT_EQ(elements.size(), 2 * (kTrickyFiles.size() + 1));
        for (std::size_t n = 0; n < elements.size(); n += 2) {
            EXPECT_EQ(elements[n].kind, commonmark::Element::kParagraph) << elements[n].text;
            EXPECT_EQ(elements[n + 1].kind, commonmark::Element::kCode) << elements[n + 1].text;
        }
        EXPECT_EQ(elements[0].text, "AutoScan: " + kVin);
        // The file's lines and the block's empty line; the indented form
        // loses the blank lines at its edges, as CommonMark does.
        EXPECT_EQ(elements[1].text, format == PostFormat::kMarkdownFenced
                                        ? LinesText(logLines) + "\n"
                                        : WithoutEdgeBlankLines(logLines));
        // The log takes elements 0 and 1, so file n has its name at 2n + 2 and its code at 2n + 3;
        // file 9 is at 20 and 21.
        for (std::size_t n = 0; n < kTrickyFiles.size(); ++n) {
            const std::vector<std::string>& lines = kTrickyFiles[n];
            EXPECT_EQ(elements[2 * n + 2].text, "map-" + std::to_string(n) + ".csv");
            EXPECT_EQ(elements[2 * n + 3].text, format == PostFormat::kMarkdownFenced
                                                    ? LinesText(lines) + "\n"
                                                    : WithoutEdgeBlankLines(lines))
                << "file " << n;
        }
    }
}

TEST_F(MarkdownPost, NameLinesArePlainParagraphsOfTheirNames) {
    // Unescaped, these names could begin a heading, list, quote, rule or table, or be read as
    // emphasis, code, links or HTML. Those with < or | are not possible as file names on Windows,
    // where this test is left out.
    const std::vector<std::string> names = {
        "a\\b`c*d_e[f]g<h>i&j~k|l.csv",
        "#hash.csv",
        "+plus.csv",
        "-minus.csv",
        "=equals.csv",
        "12. numbered.csv",
        "3) numbered.csv",
        "123456789",
        "> quoted.csv",
        "*** ruled.csv",
        "<b>bold<b>.csv",
        "&amp;.csv",
        "~~struck~~.csv",
        "| a | b |.csv",
        "`code`.csv",
        "[link](x).csv",
        "17-WVWZZZ1KZAW000123-J533_gateway.csv",
        "Gr\xC3\xBC\xC3\x9F"
        "e #1.csv",
    };
    for (const std::string& name : names) {
        AddMap(name, {"row"});
    }
    for (const PostFormat format : kMarkdownForms) {
        SCOPED_TRACE(FormName(format));
        Compose(format);
        const std::vector<commonmark::Element> elements = Rendered(run.PostBytes());
        ASSERT_EQ(elements.size(), 2 * (names.size() + 1));
        for (std::size_t n = 0; n < names.size(); ++n) {
            EXPECT_EQ(elements[2 * n + 2].kind, commonmark::Element::kParagraph) << names[n];
            EXPECT_EQ(elements[2 * n + 2].text, names[n]);
            // The second line end is the block's own empty line, which the fence keeps and the
            // indented form loses as a blank line at its edge.
            EXPECT_EQ(elements[2 * n + 3].text,
                      format == PostFormat::kMarkdownFenced ? "row\n\n" : "row\n");
        }
        // Post Contents names them as they are, not as marked.
        const PostContents contents = run.Contents();
        for (std::size_t n = 0; n < names.size(); ++n) {
            EXPECT_EQ(contents.maps[n].name.utf8_string(), names[n]);
        }
    }
}

// A post divided at 2000 and 10000 characters: every segment within the
// limit as Markdown boards count it, its part line first, then its parts
// rendered, the blocks in order and each file's lines back from its parts.
TEST_F(MarkdownPost, DividedSegmentsRenderToTheirPartsAndTheFilesLines) {
    std::vector<std::string> rows;
    for (int row = 0; row < 300; ++row) {
        // Each row has a run of three backticks, so its fence has to be at least four long, and a
        // euro sign of three bytes that counts as one character. The dashes, 0 to 39 of them, vary
        // the length so that segments end at different places. No row is blank, so an indented
        // part of a map loses none at its edges.
        rows.push_back(std::to_string(row) + ";# \"x\" <b> & | `tick` ``` \xE2\x82\xAC;\t" +
                       std::string(row % 40, '-'));
    }
    const std::vector<std::string> names = {"J533_gateway.csv", "17-Instruments.PLB"};
    for (const std::string& name : names) {
        AddMap(name, rows);
    }
    for (const PostFormat format : kMarkdownForms) {
        for (const int limit : {2000, 10000}) {
            SCOPED_TRACE(std::string(FormName(format)) + " at " + std::to_string(limit));
            Compose(format, *PostLimit::Characters(limit));
            const std::vector<std::string> segments = Segments();
            ASSERT_GT(segments.size(), 2u);
            std::string joined;
            std::vector<std::pair<std::string, std::string>> parts;
            for (std::size_t n = 0; n < segments.size(); ++n) {
                joined += segments[n];
                EXPECT_LE(forum_engines::CharacterMeasure(segments[n]),
                          static_cast<std::size_t>(limit));
                EXPECT_LE(MarkdownLength(segments[n]), static_cast<std::size_t>(limit));
                const std::vector<commonmark::Element> elements = Rendered(segments[n]);
                ASSERT_FALSE(elements.empty());
                EXPECT_EQ(elements[0].text, "Part " + std::to_string(n + 1) + " of " +
                                                std::to_string(segments.size()));
                // After the part line come pairs of name and code: two parts make 1 + 2 * 2 = 5
                // elements. The bound keeps e + 1 inside the list where a pair is incomplete, and
                // the odd size checked below reports that case.
                for (std::size_t e = 1; e + 1 < elements.size(); e += 2) {
                    EXPECT_EQ(elements[e].kind, commonmark::Element::kParagraph);
                    EXPECT_EQ(elements[e + 1].kind, commonmark::Element::kCode);
                    parts.emplace_back(elements[e].text, elements[e + 1].text);
                }
                EXPECT_EQ(elements.size() % 2, 1u) << "a part line, then names and blocks";
            }
            EXPECT_EQ(joined, run.PostBytes());
            std::vector<std::string> blockNames = {"AutoScan: " + kVin};
            blockNames.insert(blockNames.end(), names.begin(), names.end());
            const std::vector<std::vector<std::string>> blockLines = {logLines, rows, rows};
            // Walks once over the parts gathered from the segments. A block takes one part under
            // its own name and then those marked as continued, so a part out of order fails at the
            // next name.
            std::size_t next = 0;
            for (std::size_t b = 0; b < blockNames.size(); ++b) {
                ASSERT_LT(next, parts.size());
                EXPECT_EQ(parts[next].first, blockNames[b]);
                std::string text = parts[next++].second;
                while (next < parts.size() && parts[next].first == blockNames[b] + " (continued)") {
                    text += parts[next++].second;
                }
                // The empty line is expected once, after the block's last line: a fenced part that
                // is continued must not add one of its own.
                EXPECT_EQ(text, format == PostFormat::kMarkdownFenced
                                    ? LinesText(blockLines[b]) + "\n"
                                    : WithoutEdgeBlankLines(blockLines[b]))
                    << blockNames[b];
            }
            EXPECT_EQ(next, parts.size());
        }
    }
}

#endif  // __WINDOWS__

// Any file's lines come back exactly from between the fences, whatever
// runs of backticks they hold; the indented form gives each line four
// spaces; the post file is UTF-8 with CR LF line ends.
TEST_F(MarkdownPost, FencesOutgrowTheBackticksOfTheirLines) {
    // The longest run is the five backticks inside the second line, so the fence takes six; the
    // log's block, checked below, has the least fence of three.
    AddMap("ticks.csv", {"``", "a ````` b", "```"});
    Compose(PostFormat::kMarkdownFenced);
    const std::string post = run.PostBytes();
    EXPECT_NE(post.find("ticks.csv\r\n``````\r\n``\r\na ````` b\r\n```\r\n\r\n``````\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(post.find("AutoScan: " + kVin + "\r\n```\r\n"), std::string::npos);
    Compose(PostFormat::kMarkdownIndented);
    // The blank line after the name is needed, since in CommonMark an indented block cannot
    // interrupt a paragraph and the lines would join the name.
    EXPECT_NE(run.PostBytes().find("ticks.csv\r\n\r\n    ``\r\n    a ````` b\r\n    ```\r\n\r\n"),
              std::string::npos);
    // A run of backticks too long for a fence within a segment's limit: the
    // block is indented instead, its lines whole.
    AddMap("long.csv", {std::string(200, '`')});
    // A fence would have to be 201 long and stand twice, taking 402 of the 1000 characters. The
    // choice is made block by block: ticks.csv in the same post keeps its fence of six.
    Compose(PostFormat::kMarkdownFenced, *PostLimit::Characters(1000));
    EXPECT_NE(run.PostBytes().find("long.csv\r\n\r\n    " + std::string(200, '`') + "\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(run.PostBytes().find("ticks.csv\r\n``````\r\n"), std::string::npos);
    for (const std::string& bytes : {post, run.PostBytes()}) {
        // The first LF must be the one of the first CR LF. A text without line ends fails too, as
        // npos + 1 wraps round to 0.
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
        std::size_t lineFeeds = 0;
        std::size_t lineEnds = 0;
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            lineFeeds += bytes[n] == '\n' ? 1 : 0;
            lineEnds += bytes.compare(n, 2, "\r\n") == 0 ? 1 : 0;
        }
        EXPECT_EQ(lineFeeds, lineEnds);
    }
}

// The line limit divides a Markdown post after the same blocks as the
// BBCode post, without part lines.
TEST_F(MarkdownPost, TheLineLimitDividesAfterTheBlocksOfTheBbcodePost) {
    // Three maps of 4000 lines already go past the 10000 lines after which a segment is closed, so
    // the four cannot share one.
    for (int n = 0; n < 4; ++n) {
        AddMap("map-" + std::to_string(n) + ".csv", std::vector<std::string>(4000, "row"));
    }
    Compose(PostFormat::kBbcode);
    const std::vector<CopyRun::Segment> bbcode = run.m_segments;
    ASSERT_GT(bbcode.size(), 1u);
    // Counts, for the post composed last, the maps that begin in each segment, by the zero-based
    // index in firstSegment. The lambda reads run when it is called, so the BBCode result is taken
    // before the first Markdown post replaces it.
    const auto blocksOf = [&] {
        std::vector<std::size_t> perSegment(run.m_segments.size());
        const PostContents contents = run.Contents();
        for (const ContentsBlock& map : contents.maps) {
            ++perSegment[map.firstSegment];
        }
        return perSegment;
    };
    const std::vector<std::size_t> bbcodeBlocks = blocksOf();
    for (const PostFormat format : kMarkdownForms) {
        SCOPED_TRACE(FormName(format));
        Compose(format);
        EXPECT_EQ(run.m_segments.size(), bbcode.size());
        EXPECT_EQ(blocksOf(), bbcodeBlocks);
        for (const std::string& segment : Segments()) {
            EXPECT_EQ(segment.rfind("Part ", 0), std::string::npos);
        }
    }
}

// The format goes with the press and with a later choice of maps; Post
// Contents counts the blocks as Markdown boards do, and the whole post with
// its part lines; identifiers are hidden as in BBCode.
TEST_F(MarkdownPost, TheFormatHoldsThroughAPressAndAChoiceOfMaps) {
    // A row counts 11 characters and 2 for its break, so 60 rows count 780. Two fenced maps come
    // to more than 1000 and divide the post; with four spaces a line, the rows of one map alone
    // come to 1020.
    const std::vector<std::string> rows(60, "row & <b> \xE2\x82\xAC");
    AddMap("adpmap-01-" + kVin + ".csv", rows);
    AddMap("adpmap-17-" + kVin + ".csv", rows);
    const PressRequest request = RequestFor(log, logs.Folder(), false, *PostLimit::Characters(1000),
                                            true, PostFormat::kMarkdownFenced);
    const PressOutcome outcome = run.Press(request);
    ASSERT_TRUE(outcome.Composed());
    ASSERT_TRUE(outcome.Divided());
    const std::string post = run.PostBytes();
    EXPECT_EQ(post.rfind("Part 1 of ", 0), 0u);
    // The mask's asterisks are escaped in the name line, where Markdown could take them for
    // emphasis; Contents below gives the same name without the backslashes.
    EXPECT_NE(post.find("adpmap-01-WVWZZZ1KZAW\\*\\*\\*\\*\\*\\*.csv\r\n```\r\n"),
              std::string::npos);
    EXPECT_EQ(post.find(kVin), std::string::npos);

    const PostContents contents = run.Contents();
    EXPECT_EQ(contents.scanLog.name, "AutoScan: WVWZZZ1KZAW******");
    EXPECT_EQ(contents.maps[0].name, "adpmap-01-WVWZZZ1KZAW******.csv");
    EXPECT_EQ(contents.length, MarkdownLength(post));
    EXPECT_EQ(contents.length, forum_engines::CharacterMeasure(post));
    EXPECT_EQ(contents.lines, static_cast<int>(std::count(post.begin(), post.end(), '\n')));
    // Sums the log and the maps. What the total has beyond them is 15 for each segment: 11
    // characters, as in "Part 1 of 3", and two line breaks of 2. This holds for fewer than ten
    // segments; a second digit would make it more.
    std::size_t blocks = contents.scanLog.length;
    for (const ContentsBlock& map : contents.maps) {
        blocks += map.length;
    }
    // The part lines and their blank lines are in the total alone.
    EXPECT_EQ(contents.length - blocks, 15 * run.m_segments.size());

    // With false the second map is taken out of the post, which is composed again with the style
    // given here rather than that of the press.
    const PressOutcome chosen = run.ChooseMap(
        maps[1], false,
        PostStyle{*PostLimit::Characters(1000), PostFormat::kMarkdownIndented, PostHiding{true}});
    ASSERT_TRUE(chosen.Composed());
    EXPECT_NE(run.PostBytes().find("\r\n\r\n    row & <b> "), std::string::npos);
    EXPECT_EQ(run.PostBytes().find("```"), std::string::npos);
    EXPECT_EQ(run.PostBytes().find("adpmap-17-"), std::string::npos);
}

}  // namespace
