/*
 * Composes posts from a scan log and map files in a temporary folder and checks the result in
 * three places: the count returned, the segments held in memory and the file written beside the
 * log. A test first writes its files and fills the run's list of maps, since ComposePost reads
 * both. Most checks are line sums: a block has four lines more than its file, for the name, the
 * two tags and an added empty line. A segment is closed after the block that takes it past 10000
 * lines, and the next block opens another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "CopyRun.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

const std::string kVin = fixtures::kVin;

class PostComposer : public ::testing::Test {
  protected:
    // A map file of `lines` lines; returns its full path.
    wxString AddMap(const std::string& name, int lines) {
        const wxString path =
            folder.WriteBytes(name, fixtures::JoinLines(fixtures::MapFileLines("01", lines)));
        // The list order is the block order. A map of n lines adds n + 4 to the post, which the
        // sums in the tests rely on.
        aggregator.m_mapFiles.push_back(path);
        return path;
    }
    // The text holds no VIN; the name line of the first block comes from m_vin, set in SetUp.
    wxString WriteLog(int lines) {
        std::vector<std::string> text;
        for (int n = 0; n < lines; ++n) {
            text.push_back("log line " + std::to_string(n));
        }
        return folder.WriteBytes("scan.txt", fixtures::JoinLines(text));
    }
    std::string OutputBytes() const { return ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"); }
    int TotalLines() const {
        return std::accumulate(aggregator.m_segmentLineCounts.begin(),
                               aggregator.m_segmentLineCounts.end(), 0);
    }

    TempFolder folder;
    CopyRun aggregator;
    void SetUp() override { aggregator.m_vin = kVin; }
};

TEST_F(PostComposer, BuildsTheBlocksInTheFileAndTheSegment) {
    // The three lines end in CR LF, LF and CR in turn: each counts as one line break, and all come
    // out alike.
    const wxString log = folder.WriteBytes("scan.txt", "line one\r\nline two\nline three\r");
    folder.WriteBytes("blockmap-01-" + kVin + ".csv", "row 1\r\nrow 2\r\n");
    aggregator.m_mapFiles = {folder.File("blockmap-01-" + kVin + ".csv")};

    // The log gives 3 + 4 lines and the map 2 + 4, so 13.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 13);

    const std::string lines[] = {"AutoScan: " + kVin,
                                 "[CODE]",
                                 "line one",
                                 "line two",
                                 "line three",
                                 "",
                                 "[/CODE]",
                                 "blockmap-01-" + kVin + ".csv",
                                 "[CODE]",
                                 "row 1",
                                 "row 2",
                                 "",
                                 "[/CODE]"};
    // The same lines are expected twice because the file ends them with CR LF and the segment's
    // text with LF alone.
    std::string expectedFile, expectedSegment;
    for (const std::string& line : lines) {
        expectedFile += line + "\r\n";
        expectedSegment += line + "\n";
    }
    EXPECT_EQ(OutputBytes(), expectedFile);
    ASSERT_EQ(aggregator.m_segments.size(), 1u);
    EXPECT_EQ(aggregator.SegmentText(0), wxString::FromUTF8(expectedSegment));
    EXPECT_THAT(aggregator.m_segmentLineCounts, ElementsAre(13));
    EXPECT_FALSE(aggregator.m_segmented);
}

TEST_F(PostComposer, EveryFileEndsWithExactlyOneAddedEmptyLine) {
    // A file that ends in an empty line of its own keeps it, a missing file
    // still gives a block of four lines.
    const wxString log = folder.WriteBytes("scan.txt", "only line\r\n\r\n");
    aggregator.m_mapFiles = {folder.File("blockmap-01-gone.csv")};
    // The log has two lines, the second empty, so its block has 6. The missing map has none, and
    // its 4 are the name, the tags and the added empty line.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 6 + 4);
    EXPECT_EQ(aggregator.SegmentText(0),
              "AutoScan: " + kVin +
                  "\n[CODE]\nonly line\n\n\n[/CODE]\nblockmap-01-gone.csv\n"
                  "[CODE]\n\n[/CODE]\n");
}

TEST_F(PostComposer, ExactlyTheLimitKeepsTheSegmentOpen) {
    // First block 4 + 96, map blocks 4 + 9896 = 10000, then one more map.
    const wxString log = WriteLog(96);
    AddMap("blockmap-01-a.csv", 9896);
    AddMap("blockmap-02-b.csv", 10);
    // At exactly 10000 the segment is not yet over the limit, so the last map's 14 lines still
    // join it.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 10014);
    EXPECT_THAT(aggregator.m_segmentLineCounts, ElementsAre(10014));
    EXPECT_FALSE(aggregator.m_segmented);
}

TEST_F(PostComposer, OneOverTheLimitClosesTheSegmentAfterTheBlock) {
    const wxString log = WriteLog(97);
    AddMap("blockmap-01-a.csv", 9896);  // 10001 after this block
    AddMap("blockmap-02-b.csv", 10);
    AddMap("blockmap-03-c.csv", 20);
    // The count returned is that of the first segment, not of the post, which has 10001 + 38 =
    // 10039 lines.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 10001);
    EXPECT_THAT(aggregator.m_segmentLineCounts, ElementsAre(10001, 14 + 24));
    EXPECT_TRUE(aggregator.m_segmented);
    EXPECT_TRUE(aggregator.SegmentText(1).StartsWith("blockmap-02-b.csv\n[CODE]\n"));
}

TEST_F(PostComposer, ClosingWithTheLastBlockAddsNoEmptySegment) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 20000);  // longer than the limit, stays whole
    AddMap("blockmap-02-b.csv", 12000);
    // The second map, 12004 lines with its marks, closes its segment as well, but no block
    // follows, so there is no third.
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 7 + 20004);
    EXPECT_THAT(aggregator.m_segmentLineCounts, ElementsAre(20011, 12004));
    EXPECT_TRUE(aggregator.m_segmented);

    // The segments joined are the post, and the file holds the same lines.
    wxString joined;
    for (size_t n = 0; n < aggregator.m_segments.size(); ++n) {
        joined += aggregator.SegmentText(n);
        // Each line of a segment ends in a line feed, the last one too, so counting them gives the
        // lines.
        EXPECT_EQ(static_cast<int>(aggregator.SegmentText(n).Freq('\n')),
                  aggregator.m_segmentLineCounts[n]);
    }
    EXPECT_EQ(OutputBytes(), AsSavedPost(joined));
}

TEST_F(PostComposer, SingleBlockOverTheLimitIsOneSegment) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 10001);
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 7 + 10005);
    EXPECT_EQ(aggregator.m_segments.size(), 1u);
    // The flag tells whether there is more than one segment, not whether the limit was passed:
    // this post has 10012 lines.
    EXPECT_FALSE(aggregator.m_segmented);
}

TEST_F(PostComposer, ANewCompositionReplacesSegmentsFlagAndFile) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 10001);
    AddMap("blockmap-02-b.csv", 5);
    aggregator.ComposePost(log, folder.Folder());
    ASSERT_TRUE(aggregator.m_segmented);

    aggregator.m_mapFiles.pop_back();
    // One map is left, and its path is replaced by that of a file of one line: 7 for the log and 5
    // for the map.
    aggregator.m_mapFiles.front() = folder.WriteBytes("blockmap-03-c.csv", "x\r\n");
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 7 + 5);
    EXPECT_FALSE(aggregator.m_segmented);
    EXPECT_EQ(aggregator.m_segments.size(), 1u);
    const std::string output = OutputBytes();
    // Twelve line ends show that the file was written anew: added to the old post, or over its
    // start, it would have more.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 12);
}

TEST_F(PostComposer, ReusingThePreviousPostsMemoryGivesTheSamePost) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 10001);
    AddMap("blockmap-02-b.csv", 3);
    aggregator.ComposePost(log, folder.Folder());  // two segments, the first one large

    // AddMap appends, so without this the maps of the first post would be composed again.
    aggregator.m_mapFiles.clear();
    AddMap("blockmap-03-c.csv", 2);
    AddMap("blockmap-04-d.csv", 12000);
    AddMap("blockmap-05-e.csv", 11000);
    AddMap("blockmap-06-f.csv", 7);
    aggregator.ComposePost(log, folder.Folder());

    // A run that has composed nothing before is the measure: whatever the used run kept of its
    // first post would show as a difference.
    CopyRun fresh;
    fresh.m_vin = aggregator.m_vin;
    fresh.m_mapFiles = aggregator.m_mapFiles;
    fresh.ComposePost(log, folder.Folder());
    EXPECT_EQ(aggregator.PostBytes(), fresh.PostBytes());
    ASSERT_EQ(aggregator.m_segments.size(), fresh.m_segments.size());
    for (size_t n = 0; n < fresh.m_segments.size(); ++n) {
        EXPECT_EQ(aggregator.SegmentText(n), fresh.SegmentText(n)) << n;
    }
    EXPECT_EQ(aggregator.m_segmentLineCounts, fresh.m_segmentLineCounts);
    // Log and first map make 13 lines, and the second map takes them to 12017, which closes the
    // segment. The third map's 11004 lines close the next one alone, and the last has 7 + 4.
    EXPECT_THAT(aggregator.m_segmentLineCounts, ElementsAre(7 + 6 + 12004, 11004, 11));
}

TEST_F(PostComposer, WithoutMapFilesNothingIsWritten) {
    EXPECT_EQ(aggregator.ComposePost(WriteLog(3), folder.Folder()), 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "ChannelMapsPost.txt"));
    EXPECT_TRUE(aggregator.m_segments.empty());
}

TEST_F(PostComposer, UnwritableOutputStillComposes) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 2);
    // A folder of the post's name keeps the file from being written, on any system and for any
    // user. The segments must still be there, with 7 + 6 lines.
    fs::create_directory(folder.Path() / "ChannelMapsPost.txt");  // a folder in the way
    EXPECT_EQ(aggregator.ComposePost(log, folder.Folder()), 13);
    EXPECT_EQ(aggregator.m_segments.size(), 1u);
    EXPECT_TRUE(fs::is_directory(folder.Path() / "ChannelMapsPost.txt"));
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // The dot after the name limits the search to names that go on after it, so the folder in
        // the way is not taken for a leftover.
        EXPECT_EQ(entry.path().filename().string().find("ChannelMapsPost.txt."), std::string::npos)
            << "temporary file left behind: " << entry.path();
    }
}

TEST_F(PostComposer, FolderWithoutSeparatorPutsTheFileBesideIt) {
    const wxString log = WriteLog(3);
    AddMap("blockmap-01-a.csv", 2);
    fs::create_directory(folder.Path() / "logs");
    // The file name is appended to the folder's text as it stands. Without a separator at its end,
    // "logs" and the name run together, and the file lands in the folder above.
    aggregator.ComposePost(log, folder.File("logs"));
    EXPECT_TRUE(fs::exists(folder.Path() / "logsChannelMapsPost.txt"));
}

}  // namespace
