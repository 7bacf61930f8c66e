// The user's words hidden in whole posts: in every format and at every kind
// of limit, the post of a car with words to hide is byte for byte the post
// of the same car whose files held masks where the words stand, so that the
// marks are untouched, the division counts the hidden post and each segment
// is that post's; the same after a map is left out. Then the words in names,
// a mask in a Markdown name line escaped as any name, and the counts the
// post keeps for its "Hidden:" line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CopyRun.h"
#include "PlainHiding.h"
#include "PressRequests.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "post/HiddenWords.h"

namespace {

const std::string kVin = fixtures::kVin;

// Words that stand in the files, in other cases too, and words that are
// marks of the post: a hiding that reached the marks would change them.
// Entries are trimmed, so "Part " is hidden as "Part" and the indent's four
// blanks are no word at all.
const std::vector<std::string> kWords = {"Engine Speed", "max mustermann", "0421 1234", "(G28)",
                                         "CODE",         "Part ",          "AutoScan",  "```",
                                         "    "};

std::vector<wxString> Entries() {
    std::vector<wxString> entries;
    for (const std::string& word : kWords) {
        entries.push_back(wxString::FromUTF8(word));
    }
    return entries;
}

// A car whose maps hold the words, or where `masked`, the masks of the
// words kept from the entries instead.
void WriteCar(const TempFolder& folder, bool masked) {
    const std::vector<std::string> kept = HiddenWords(Entries()).Words();
    const auto text = [masked, &kept](const std::string& bytes) {
        return masked ? HideWordsThePlainWay(bytes, kept).text : bytes;
    };
    std::vector<std::string> log = fixtures::ScanLogLines(kVin, {"01", "17", "19", "46"});
    log.insert(log.begin() + 3, "Owner: Max Mustermann, 0421 1234");
    folder.WriteBytes("scan.txt", text(fixtures::JoinLines(log)));
    for (const char* address : {"01", "17", "19"}) {
        std::vector<std::string> lines = fixtures::MapFileLines(address, 90);
        for (std::size_t at = 3; at < lines.size(); at += 17) {
            lines[at] += ";Engine Speed 820 /min;[CODE] ``` Part 2 of 3;MAX MUSTERMANN";
        }
        folder.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                          text(fixtures::JoinLines(lines)));
    }
    // A map whose lines end in LF alone and whose last line has no end, which
    // the decoder hands over in pieces: a word still stands at its very end.
    std::vector<std::string> lines = fixtures::MapFileLines("46", 40);
    for (std::size_t at = 2; at < lines.size(); at += 9) {
        lines[at] += ";max mustermann;(G28)";
    }
    lines.back() += ";Engine Speed";
    folder.WriteBytes("adpmap-46-" + kVin + ".csv", text(fixtures::JoinLines(lines, "\n", false)));
}

struct Composed {
    PressOutcome outcome;
    std::string post;
    std::vector<std::string> segments;
};

Composed PressOf(CopyRun& run, const TempFolder& folder, const PostStyle& style) {
    Composed composed;
    composed.outcome =
        run.Press(PressRequestFor(folder.File("scan.txt"), folder.Folder(), false, style));
    composed.post = run.PostBytes();
    for (std::size_t n = 0; n < run.m_segments.size(); ++n) {
        composed.segments.push_back(run.SegmentBytes(n));
    }
    return composed;
}

void ExpectSamePost(const Composed& hidden, const Composed& masked, const std::string& what) {
    ASSERT_EQ(hidden.outcome.result, PressResult::kComposed) << what;
    EXPECT_EQ(hidden.post, masked.post) << what;
    EXPECT_EQ(hidden.segments, masked.segments) << what;
    EXPECT_EQ(hidden.outcome.segmentLineCounts, masked.outcome.segmentLineCounts) << what;
}

TEST(HiddenPost, EveryFormatAndLimitMakesThePostOfTheMaskedFiles) {
    TempFolder withWords;
    TempFolder withMasks;
    WriteCar(withWords, false);
    WriteCar(withMasks, true);
    const struct {
        PostFormat format;
        const char* name;
    } formats[] = {{PostFormat::kBbcode, "bbcode"},
                   {PostFormat::kMarkdownFenced, "markdown"},
                   {PostFormat::kMarkdownIndented, "markdown-indented"}};
    const PostLimit limits[] = {PostLimit::Lines(), *PostLimit::Characters(1000),
                                *PostLimit::Characters(2000), *PostLimit::Characters(60000)};
    for (const auto& format : formats) {
        for (const PostLimit& limit : limits) {
            for (const bool identifiers : {false, true}) {
                const std::string what = std::string(format.name) + " " +
                                         std::to_string(limit.CharacterCount()) +
                                         (identifiers ? " identifiers hidden" : "");
                CopyRun hiding;
                CopyRun plain;
                const Composed hidden = PressOf(
                    hiding, withWords, PostStyle{limit, format.format, {identifiers, Entries()}});
                const Composed masked =
                    PressOf(plain, withMasks, PostStyle{limit, format.format, {identifiers, {}}});
                ExpectSamePost(hidden, masked, what);
                EXPECT_EQ(hidden.post.find("ustermann"), std::string::npos) << what;
                EXPECT_EQ(hidden.post.find("USTERMANN"), std::string::npos) << what;
                EXPECT_EQ(hidden.post.find("Engine Speed"), std::string::npos) << what;
                // A map left out: the same choice of maps in both.
                const std::string second = "adpmap-17-" + kVin + ".csv";
                hiding.ChooseMap(withWords.File(second), false,
                                 PostStyle{limit, format.format, {identifiers, Entries()}});
                plain.ChooseMap(withMasks.File(second), false,
                                PostStyle{limit, format.format, {identifiers, {}}});
                EXPECT_EQ(hiding.PostBytes(), plain.PostBytes()) << what << ", a map left out";
                EXPECT_EQ(hiding.m_segmentLineCounts, plain.m_segmentLineCounts) << what;
            }
        }
    }
}

// The words in a map's name, the VIN's serial first: the name line, as
// each format marks it, and Post Contents' row.
TEST(HiddenPost, WordsInAMapsNameAreHiddenAndMarkedAsAnyName) {
    TempFolder folder;
    folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    std::vector<std::string> mapLines = fixtures::MapFileLines("01", 5);
    mapLines.push_back("Car;" + kVin);
    folder.WriteBytes("adpmap-01-" + kVin + "-Bremen_Hof.csv", fixtures::JoinLines(mapLines));
    const struct {
        PostFormat format;
        const char* nameLine;
    } cases[] = {
        {PostFormat::kBbcode, "adpmap-01-WVWZZZ1KZAW******-******_Hof.csv\r\n[CODE]\r\n"},
        {PostFormat::kMarkdownFenced,
         "adpmap-01-WVWZZZ1KZAW\\*\\*\\*\\*\\*\\*-\\*\\*\\*\\*\\*\\*\\_Hof.csv\r\n"},
        {PostFormat::kMarkdownIndented,
         "adpmap-01-WVWZZZ1KZAW\\*\\*\\*\\*\\*\\*-\\*\\*\\*\\*\\*\\*\\_Hof.csv\r\n"},
    };
    for (const auto& c : cases) {
        CopyRun run;
        const PressOutcome outcome = run.Press(PressRequestFor(
            folder.File("scan.txt"), folder.Folder(), false,
            PostStyle{PostLimit::Lines(), c.format, {true, {"bremen", "WVWZZZ1KZAW0"}}}));
        ASSERT_EQ(outcome.result, PressResult::kComposed);
        EXPECT_NE(run.PostBytes().find(c.nameLine), std::string::npos) << run.PostBytes();
        EXPECT_EQ(run.Contents().maps.at(0).name, "adpmap-01-WVWZZZ1KZAW******-******_Hof.csv");
        // The VIN's serial is hidden first: "WVWZZZ1KZAW0" no longer stands
        // whole anywhere, and the word "bremen" stands once, in the name.
        EXPECT_EQ(outcome.hidden.wordsFound, 1u);
        EXPECT_EQ(outcome.hidden.wordMasks, 1u);
        EXPECT_EQ(outcome.hidden.vinSerials, 4u)
            << "the first line, the log, the map's name and its text";
        EXPECT_NE(run.PostBytes().find("Car;WVWZZZ1KZAW******\r\n"), std::string::npos);
        EXPECT_EQ(outcome.hidden.plates, 1u);
        EXPECT_EQ(outcome.hidden.workshopCodes, 1u);
        EXPECT_EQ(run.Contents().hidden.wordMasks, 1u);
    }
}

// Nothing hidden: no counts; the words alone, whatever the check item says.
TEST(HiddenPost, TheCountsOfThePost) {
    TempFolder folder;
    WriteCar(folder, false);
    const auto counts = [&](const PostHiding& hiding) {
        CopyRun run;
        return run
            .Press(PressRequestFor(folder.File("scan.txt"), folder.Folder(), false,
                                   PostStyle{PostLimit::Lines(), PostFormat::kBbcode, hiding}))
            .hidden;
    };
    EXPECT_FALSE(counts({false, {}}).Any());
    const HiddenCounts words = counts({false, {"max mustermann", "Kiel", "0421 1234"}});
    EXPECT_EQ(words.vinSerials + words.plates + words.workshopCodes, 0u);
    EXPECT_EQ(words.wordsFound, 2u) << "Kiel stands nowhere";
    // The owner's line, a row in every 17 of each map's 90 lines, and one
    // in every 9 of the LF map's.
    EXPECT_EQ(words.wordMasks, 2u + 3u * 6u + 5u);
}

}  // namespace
