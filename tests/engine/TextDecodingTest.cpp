/*
 * Runs byte strings in various encodings and with various line ends through a whole compose. Each
 * case is written as a map file into a temporary folder and composed with an empty scan log; the
 * result is then compared twice, as the segment in memory with LF and as the saved file in UTF-8
 * with CR LF. The parameter table at the end supplies the bytes and the lines they must give.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "CopyRun.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

struct DecodingCase {
    const char* what;
    std::string bytes;
    wxString expectedLines;  // the map file's lines, each followed by "\n"
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DecodingCase& c) {
    return out << c.what;
}

class MapFileDecoding : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(MapFileDecoding, GivesTheLinesOfTheTextFileReader) {
    const DecodingCase& c = GetParam();
    TempFolder folder;
    CopyRun aggregator;
    // The VIN and the map list are set by hand, so neither ReadVin nor a folder search has to run
    // before ComposePost.
    aggregator.m_vin = fixtures::kVin;
    aggregator.m_mapFiles = {folder.WriteBytes("blockmap-01-map.csv", c.bytes)};
    aggregator.ComposePost(folder.WriteBytes("scan.txt", ""), folder.Folder());

    // The empty log still gives a block, with one blank line between its tags. The line end before
    // the closing tag comes on top of the one that ends the last map line: "a\r\nb" becomes
    // "a\nb\n" and then "\n[/CODE]".
    const wxString expected = "AutoScan: " + wxString(fixtures::kVin) +
                              "\n[CODE]\n\n[/CODE]\nblockmap-01-map.csv\n[CODE]\n" +
                              c.expectedLines + "\n[/CODE]\n";
    EXPECT_EQ(aggregator.SegmentText(0), expected);

    // The output file holds the same text in UTF-8 with CR LF.
    EXPECT_EQ(ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"), AsSavedPost(expected));
}

// The literal is split before the "e" because that letter is a hexadecimal digit and would
// otherwise be taken into the escape \x9F.
const wxString kGruesse = wxString::FromUTF8(
    "Gr\xC3\xBC\xC3\x9F"
    "e");

// Strings with NUL bytes need their length given, or they would end at the first NUL. The 16 bytes
// of the UTF-16 cases are a mark of 2 and seven units of 2; those of UTF-32 are a mark of 4 and
// three units of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapFileDecoding,
    ::testing::Values(DecodingCase{"CR LF", "a\r\nb\r\n", "a\nb\n"},
                      DecodingCase{"LF", "a\nb\n", "a\nb\n"},
                      DecodingCase{"CR", "a\rb\r", "a\nb\n"},
                      DecodingCase{"mixed", "a\r\nb\nc\rd", "a\nb\nc\nd\n"},
                      DecodingCase{"no terminator at the end", "a\r\nb", "a\nb\n"},
                      DecodingCase{"empty lines", "\r\n\n\r\r\n", "\n\n\n\n"},
                      DecodingCase{"LF CR is two line ends", "a\n\rb", "a\n\nb\n"},
                      DecodingCase{"empty file", "", ""},
                      DecodingCase{"UTF-8",
                                   "Gr\xC3\xBC\xC3\x9F"
                                   "e\r\n",
                                   kGruesse + "\n"},
                      DecodingCase{"UTF-8 with BOM",
                                   "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                                   "e\r\n",
                                   kGruesse + "\n"},
                      DecodingCase{"UTF-16 LE",
                                   std::string("\xFF\xFEG\0r\0\xFC\0\xDF\0"
                                               "e\0\r\0\n\0",
                                               16),
                                   kGruesse + "\n"},
                      DecodingCase{"UTF-16 BE",
                                   std::string("\xFE\xFF\0G\0r\0\xFC\0\xDF\0"
                                               "e\0\r\0\n",
                                               16),
                                   kGruesse + "\n"},
                      DecodingCase{"UTF-32 LE",
                                   std::string("\xFF\xFE\0\0"
                                               "a\0\0\0\n\0\0\0b\0\0\0",
                                               16),
                                   "a\nb\n"},
                      DecodingCase{"invalid UTF-8 is read in the ANSI code page, 1252 here",
                                   "Gr\xFC\xDF"
                                   "e\r\n",
                                   kGruesse + "\n"}),
    NameByWhat());

}  // namespace
