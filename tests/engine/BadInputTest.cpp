/*
 * Runs CopyRun on damaged or extreme input: random bytes, empty files, one huge line, undecodable
 * file names and a map that disappears midway. Each test fills its own temporary folder with a
 * scan log, in most cases with maps beside it, and then reads, lists or composes. The checks ask
 * for a definite result, such as a line count, and not just for the absence of a crash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "CopyRun.h"
#include "PressRequests.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kVin = fixtures::kVin;

// A fixed seed makes mt19937 yield the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Gives -1 when nothing was composed, so a failed run also fails a caller's check for a count
// above 0.
int RunCopy(CopyRun& aggregator, const wxString& log, const wxString& folder) {
    const PressOutcome outcome = aggregator.Press(RequestFor(log, folder, true));
    return outcome.Composed() ? outcome.segmentLines : -1;
}

TEST(BadInput, BinaryAndEmptyLogsGiveNoVinAndNoAddresses) {
    TempFolder folder;
    CopyRun aggregator;
    for (const std::string& bytes : std::vector<std::string>{
             RandomBytes(64 * 1024, 1), std::string(), std::string(4096, '\0')}) {
        const wxString log = folder.WriteBytes("scan.bin", bytes);
        aggregator.ReadVin(log);
        EXPECT_FALSE(aggregator.IsVinValid());
        EXPECT_TRUE(CopyRun::ReadAddresses(log).empty());
    }
}

TEST(BadInput, BinaryMapFilesAreCopiedWithoutCrashing) {
    TempFolder folder;
    folder.WriteBytes("blockmap-01-" + kVin + ".bin", RandomBytes(256 * 1024, 2));
    folder.WriteBytes("blockmap-02-" + kVin + ".bin", std::string());
    const wxString log = folder.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "02"})));
    CopyRun aggregator;
    EXPECT_GT(RunCopy(aggregator, log, folder.Folder()), 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "ChannelMapsPost.txt"));
}

TEST(BadInput, FiftyMegabyteSingleLineMap) {
    TempFolder folder;
    folder.WriteBytes("blockmap-01-" + kVin + ".csv", std::string(50u << 20, 'x'));
    const wxString log =
        folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    CopyRun aggregator;
    const int firstSegment = RunCopy(aggregator, log, folder.Folder());
    // A block adds four lines to its content: the name, [CODE], an empty line and [/CODE]. The log
    // block thus has its own lines + 4, and the map, whose 50 MiB count as a single line, gives 1
    // + 4 = 5.
    EXPECT_EQ(firstSegment, static_cast<int>(fixtures::ScanLogLines(kVin, {"01"}).size()) + 4 + 5);
    EXPECT_EQ(fs::file_size(folder.Path() / "ChannelMapsPost.txt"),
              aggregator.SegmentText(0).ToStdString(wxConvUTF8).size() +
                  static_cast<size_t>(firstSegment));  // one more byte (CR) a line
}

TEST(BadInput, NamesThatAreNotValidUtf8DoNotStopTheListing) {
    TempFolder folder;
    for (int n = 0; n < 20; ++n) {
        folder.WriteBytes("blockmap-01-" + kVin + "-\xFF\xFE" + std::to_string(n) + ".csv",
                          "odd\r\n");
    }
    folder.WriteBytes("blockmap-01-" + kVin + "-plain.csv", "row\r\n");
    const wxString log =
        folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    CopyRun aggregator;
    aggregator.m_vin = kVin;
    // Twenty odd names and the plain one make 21; the bytes FF and FE never occur in valid UTF-8.
    EXPECT_EQ(aggregator.FindMapFiles(log, folder.Folder(), true), 21);
    EXPECT_GT(aggregator.ComposePost(log, folder.Folder()), 0);
}

TEST(BadInput, MapRemovedBetweenListingAndReadingGivesAnEmptyBlock) {
    TempFolder folder;
    folder.WriteBytes("blockmap-01-" + kVin + ".csv", "row 1\r\nrow 2\r\n");
    const wxString log =
        folder.WriteBytes("scan.txt", "date\r\nVIN: " + kVin + "\r\nAddress 01:\r\n");
    CopyRun aggregator;
    aggregator.ReadVin(log);
    ASSERT_EQ(aggregator.FindMapFiles(log, folder.Folder(), true), 1);
    fs::remove(folder.Path() / ("blockmap-01-" + kVin + ".csv"));
    // ComposePost works from the paths that FindMapFiles stored, so the vanished map keeps its 4
    // wrapping lines around no content. The log block has 3 + 4 = 7.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 7 + 4);
    EXPECT_TRUE(aggregator.SegmentText(0).EndsWith("\n[CODE]\n\n[/CODE]\n"));
}

}  // namespace
