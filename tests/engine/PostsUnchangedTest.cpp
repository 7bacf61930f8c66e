// Every post as the program composes it, compared with the posts kept in
// tests/engine/golden: each format, the line limit and limits of 2,000,
// 10,000 and 60,000 characters, hidden and not, on a small folder (kept as
// whole texts), on folders of the divider's hard shapes and of a typical
// size, and at the limits where the count of segments grows from 9 to 10 and
// from 99 to 100 (kept as SHA-256 sums of the post and of each segment).
// TOVRISK_WRITE_GOLDEN=1 writes the kept posts anew from this build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "CopyRun.h"
#include "PressRequests.h"
#include "ScanFixtures.h"
#include "Sha256.h"
#include "TempFolder.h"

namespace {

const std::string kVin = fixtures::kVin;

std::string Address(int n) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[n / 16], digits[n % 16]};
}

std::string MapName(int address, const std::string& tail = "") {
    return "blockmap-" + Address(address) + "-" + kVin + tail + ".csv";
}

std::vector<std::string> Addresses(int count) {
    std::vector<std::string> addresses;
    for (int n = 1; n <= count; ++n) {
        addresses.push_back(Address(n));
    }
    return addresses;
}

// The scan log of `addresses` addresses and `extraLines` more lines.
std::string ScanLog(int addresses, const std::vector<std::string>& extraLines = {}) {
    std::vector<std::string> lines = fixtures::ScanLogLines(kVin, Addresses(addresses));
    lines.insert(lines.end(), extraLines.begin(), extraLines.end());
    return fixtures::JoinLines(lines);
}

// Text of many kinds, as the divider's tests mix them.
const std::vector<std::string> kAlphabets[] = {
    {"a", "B", "7", " ", ";", ".", "/", ":", "-"},
    {"&", "<", ">", "\"", "a", " "},
    {"\xC3\xA4", "\xC3\x9F", "\xC2\xB0", "\xC2\xB1", "x"},
    {"\xE2\x82\xAC", "\xE3\x82\xA8", "\xE6\xB8\xA9", "1"},
    {"\xF0\x9F\x98\x80", "\xF0\x9D\x84\x9E", "&", "\xC3\xA4", "z", "`"},
};

class Generator {
  public:
    explicit Generator(unsigned seed) : m_random(seed) {}
    std::string Line(std::size_t characters, const std::vector<std::string>& alphabet) {
        std::string line;
        for (std::size_t n = 0; n < characters; ++n) {
            line += alphabet[m_random() % alphabet.size()];
        }
        return line;
    }
    // Lines of one alphabet: the one given, or one drawn.
    std::vector<std::string> Lines(std::size_t count, std::size_t longest, int alphabetIndex = -1) {
        const auto& alphabet =
            kAlphabets[alphabetIndex >= 0 ? static_cast<std::size_t>(alphabetIndex)
                                          : m_random() % std::size(kAlphabets)];
        std::vector<std::string> lines;
        for (std::size_t n = 0; n < count; ++n) {
            lines.push_back(Line(m_random() % (longest + 1), alphabet));
        }
        return lines;
    }
    std::size_t Between(std::size_t low, std::size_t high) {
        return low + m_random() % (high - low + 1);
    }

  private:
    std::mt19937 m_random;
};

// A map as the bench's folders hold it.
std::string ChannelMap(const std::string& address, int lines) {
    std::string text =
        "Address " + address + " channel map\r\nGroup;Field 1;Field 2;Field 3;Field 4\r\n";
    for (int row = 2; row < lines; ++row) {
        text += std::to_string(row) + ";" + std::to_string(800 + row % 97) + " /min;" +
                std::to_string(20 + row % 60) + ".0 C;" + std::to_string(row % 13) +
                ".2 ms;Part Throttle\r\n";
    }
    return text;
}

// A folder of maps of the car; returns its scan log.
using FolderMaker = wxString (*)(const TempFolder& folder);

// Three maps, one with what Markdown and HTML escape, backticks and a name
// to escape, one long enough to be divided at 2,000 characters.
wxString SmallFolder(const TempFolder& folder) {
    folder.WriteBytes(MapName(1), fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    std::vector<std::string> marked = fixtures::MapFileLines("17", 3);
    marked.push_back("a & b < c > \"d\" `e` ``f`` ```g``` * _ [x] | ~ #");
    marked.push_back("\xC3\xA4\xC3\x9F\xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80");
    folder.WriteBytes(MapName(0x17, "_a&b[1]"), fixtures::JoinLines(marked, "\n"));
    folder.WriteBytes(MapName(0x19), fixtures::JoinLines(fixtures::MapFileLines("19", 60)));
    return folder.WriteBytes("scan.txt", ScanLog(0x19));
}

// The divider's hard shapes: many small blocks, a huge map, lines longer
// than any segment, empty lines and files, runs of backticks too long for a
// fence, line feeds alone and UTF-16.
wxString ShapesFolder(const TempFolder& folder) {
    Generator generate(7);
    for (int n = 1; n <= 60; ++n) {
        folder.WriteBytes(MapName(n),
                          fixtures::JoinLines(generate.Lines(generate.Between(0, 12), 60)));
    }
    folder.WriteBytes(MapName(0x41), fixtures::JoinLines(generate.Lines(20000, 50)));
    std::vector<std::string> longLines = generate.Lines(6, 10);
    longLines[2] = generate.Line(250000, kAlphabets[4]);
    longLines[4] = generate.Line(70000, kAlphabets[1]);
    folder.WriteBytes(MapName(0x42), fixtures::JoinLines(longLines));
    folder.WriteBytes(MapName(0x43), fixtures::JoinLines(std::vector<std::string>(30000, "")));
    folder.WriteBytes(MapName(0x44), "");
    folder.WriteBytes(MapName(0x45),
                      fixtures::JoinLines({"a ``` b", std::string(300, '`'), "````", "end"}));
    folder.WriteBytes(MapName(0x46), fixtures::JoinLines(generate.Lines(400, 70), "\n", false));
    folder.WriteBytes(MapName(0x47), fixtures::Utf16LeWithBom(ChannelMap("47", 200)));
    return folder.WriteBytes("scan.txt", ScanLog(0x47, generate.Lines(3000, 70)));
}

// A typical car: a log of about 2,000 lines and 40 maps of 1,000 lines.
wxString TypicalFolder(const TempFolder& folder) {
    for (int n = 1; n <= 40; ++n) {
        folder.WriteBytes(MapName(n), ChannelMap(Address(n), 1000));
    }
    std::vector<std::string> more(1900, "   Part No SW: 03L 906 022 LQ    HW: 03L 906 022 G");
    return folder.WriteBytes("scan.txt", ScanLog(40, more));
}

// About 100,000 characters of ASCII, counted alike in every format, in 20
// maps of some 5,000.
wxString DigitsFolder(const TempFolder& folder) {
    Generator generate(11);
    for (int n = 1; n <= 20; ++n) {
        folder.WriteBytes(MapName(n), fixtures::JoinLines(generate.Lines(80, 120, 0)));
    }
    return folder.WriteBytes("scan.txt", ScanLog(20));
}

struct Style {
    PostLimit limit;
    PostFormat format;
    bool hidden;
};

std::string NameOf(const Style& style) {
    static const char* const formats[] = {"bbcode", "markdown", "markdown-indented"};
    return std::string(formats[static_cast<int>(style.format)]) + " " +
           (style.limit.InLines() ? std::string("lines")
                                  : std::to_string(style.limit.CharacterCount())) +
           (style.hidden ? " hidden" : "");
}

constexpr PostFormat kFormats[] = {PostFormat::kBbcode, PostFormat::kMarkdownFenced,
                                   PostFormat::kMarkdownIndented};

// Each format at each of the limits, hidden and not.
std::vector<Style> EveryStyle() {
    std::vector<Style> styles;
    for (const PostFormat format : kFormats) {
        for (const PostLimit limit :
             {PostLimit::Lines(), *PostLimit::Characters(2000), *PostLimit::Characters(10000),
              *PostLimit::Characters(60000)}) {
            for (const bool hidden : {false, true}) {
                styles.push_back({limit, format, hidden});
            }
        }
    }
    return styles;
}

// Limits around 10 and 100 segments of the digits' folder, each format:
// coarse steps, and closer ones where the count crosses 100 and 10 in
// BBCode and fenced Markdown, then in indented Markdown, whose indents
// count too.
std::vector<Style> GrowingCounts() {
    std::set<int> limits;
    for (const auto& [from, to, step] :
         {std::tuple{1000, 1600, 24}, std::tuple{8000, 16000, 400}, std::tuple{1256, 1284, 1},
          std::tuple{1334, 1362, 1}, std::tuple{14390, 14620, 10}, std::tuple{15190, 15610, 20}}) {
        for (int limit = from; limit <= to; limit += step) {
            limits.insert(limit);
        }
    }
    std::vector<Style> styles;
    for (const PostFormat format : kFormats) {
        for (const int limit : limits) {
            styles.push_back({*PostLimit::Characters(limit), format, false});
        }
    }
    return styles;
}

// What a composition gives, in a form to keep and compare: its segments'
// line counts and bytes (whole or as sums), what Post Contents lists, and
// the whole post's sum.
std::string Record(const CopyRun& run, const PressOutcome& outcome, bool wholeTexts) {
    std::ostringstream out;
    const auto bytes = [&](const std::string& text) {
        if (wholeTexts) {
            out << text.size() << "\n" << text << "\n";
        } else {
            out << text.size() << " " << Sha256Hex(text) << "\n";
        }
    };
    out << "result " << static_cast<int>(outcome.result) << " blocks " << outcome.blockCount
        << " segments " << outcome.SegmentCount() << " first " << outcome.segmentLines << "\n";
    for (std::size_t n = 0; n < run.m_segments.size(); ++n) {
        out << "segment " << n + 1 << " lines " << run.m_segmentLineCounts[n] << " ";
        bytes(run.SegmentBytes(n));
    }
    const PostContents contents = run.Contents();
    out << "contents " << contents.segments << " " << contents.lines << " " << contents.length
        << "\n";
    std::vector<ContentsBlock> blocks{contents.scanLog};
    blocks.insert(blocks.end(), contents.maps.begin(), contents.maps.end());
    for (const ContentsBlock& block : blocks) {
        out << block.name.utf8_string() << " " << block.firstSegment << "-" << block.lastSegment
            << " " << block.lines << " " << block.length << "\n";
    }
    const std::string& post = run.PostBytes();
    out << "post " << post.size() << " " << Sha256Hex(post) << "\n";
    return out.str();
}

using Records = std::map<std::string, std::string>;

std::string GoldenPath(const std::string& name) {
    return std::string(TOVRISK_GOLDEN_POSTS) + "/" + name + ".txt";
}

// Each record after a line "case NAME SIZE".
Records ReadRecords(const std::string& path) {
    Records records;
    std::ifstream in(path, std::ios::binary);
    std::string header;
    while (std::getline(in, header)) {
        const std::size_t sizeAt = header.rfind(' ');
        const std::string name = header.substr(5, sizeAt - 5);
        std::string record(std::stoul(header.substr(sizeAt + 1)), '\0');
        in.read(&record[0], static_cast<std::streamsize>(record.size()));
        records[name] = record;
    }
    return records;
}

void WriteRecords(const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [name, record] : records) {
        out << "case " << name << " " << record.size() << "\n" << record;
    }
}

bool WritingGolden() {
    const char* const write = std::getenv("TOVRISK_WRITE_GOLDEN");
    return write != nullptr && std::string(write) == "1";
}

void ExpectPostsUnchanged(const std::string& name, FolderMaker make,
                          const std::vector<Style>& styles, bool wholeTexts) {
    TempFolder folder;
    const wxString log = make(folder);
    std::vector<std::pair<std::string, std::string>> composed;
    for (const Style& style : styles) {
        CopyRun run;
        const PressOutcome outcome = run.Press(
            RequestFor(log, folder.Folder(), true, style.limit, style.hidden, style.format));
        ASSERT_EQ(outcome.result, PressResult::kComposed) << NameOf(style);
        composed.emplace_back(NameOf(style), Record(run, outcome, wholeTexts));
    }
    if (WritingGolden()) {
        WriteRecords(GoldenPath(name), composed);
        return;
    }
    const Records kept = ReadRecords(GoldenPath(name));
    ASSERT_EQ(kept.size(), composed.size()) << GoldenPath(name);
    for (const auto& [style, record] : composed) {
        const auto found = kept.find(style);
        ASSERT_NE(found, kept.end()) << style;
        EXPECT_EQ(record, found->second) << name << ": " << style;
    }
}

TEST(PostsUnchanged, SmallPostsInEveryStyleAreTheKeptTexts) {
    ExpectPostsUnchanged("small", SmallFolder, EveryStyle(), true);
}

TEST(PostsUnchanged, TheDividersHardShapesInEveryStyle) {
    ExpectPostsUnchanged("shapes", ShapesFolder, EveryStyle(), false);
}

TEST(PostsUnchanged, ATypicalCarInEveryStyle) {
    ExpectPostsUnchanged("typical", TypicalFolder, EveryStyle(), false);
}

TEST(PostsUnchanged, WhereTheCountOfSegmentsGainsADigit) {
    ExpectPostsUnchanged("digits", DigitsFolder, GrowingCounts(), false);
}

}  // namespace
