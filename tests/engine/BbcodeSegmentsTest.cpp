// Writes the segments of a post divided by characters, and the blocks they
// must give back, for a real BBCode parser to read
// (tests/process/bbcode_segments.sh).
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <fstream>
#include <string>
#include <vector>

#include "CopyRun.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

void WriteFile(const wxString& path, const std::string& bytes) {
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

TEST(BbcodeSegments, DISABLED_WrittenForTheParser) {
    wxString out;
    if (!wxGetEnv("TOVRISK_BBCODE_SEGMENTS", &out)) {
        FAIL() << "TOVRISK_BBCODE_SEGMENTS is not set: run by tests/process/bbcode_segments.sh, "
                  "which reads what it writes";
    }
    const std::string vin = fixtures::kVin;
    const TempFolder folder;
    CopyRun aggregator;
    aggregator.m_vin = vin;
    const wxString log = folder.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(vin, {"01", "17"})));
    // Text that BBCode and HTML treat specially, and characters beyond ASCII.
    std::vector<std::string> rows;
    for (int row = 0; row < 400; ++row) {
        rows.push_back("Group [" + std::to_string(row) +
                       "];\"820 /min\";<91.0 \xC2\xB0"
                       "C>;A&B [b]x[/b] \xE2\x82\xAC");
    }
    const std::string names[] = {"blockmap-01-" + vin + ".csv", "blockmap-17-" + vin + ".csv"};
    for (const std::string& name : names) {
        aggregator.m_mapFiles.push_back(folder.WriteBytes(name, fixtures::JoinLines(rows)));
    }
    ASSERT_GT(
        aggregator.ComposePost(log, folder.Folder(),
                               PostStyle{*PostLimit::Characters(2000), PostFormat::kBbcode, {}}),
        0);
    ASSERT_GT(aggregator.m_segments.size(), 10u);

    for (size_t n = 0; n < aggregator.m_segments.size(); ++n) {
        WriteFile(out + wxFILE_SEP_PATH + wxString::Format("segment-%03zu.txt", n),
                  aggregator.SegmentText(n).utf8_string());
    }
    // Each block: its name line, then its lines and the empty line.
    std::string logText;
    for (const std::string& line : fixtures::ScanLogLines(vin, {"01", "17"})) {
        logText += line + "\n";
    }
    WriteFile(out + wxFILE_SEP_PATH + "block-000.txt", "AutoScan: " + vin + "\n" + logText + "\n");
    for (size_t n = 0; n < std::size(names); ++n) {
        std::string text = names[n] + "\n";
        for (const std::string& row : rows) {
            text += row + "\n";
        }
        WriteFile(out + wxFILE_SEP_PATH + wxString::Format("block-%03zu.txt", n + 1), text + "\n");
    }
}

}  // namespace
