// A press asked of the engine and the value it returns: each kind of
// outcome, the segment handed to the sink, the post file saved or why not,
// the maps it could not read; then the session after it: the segment that
// comes next, a choice of maps, and what Post Contents lists.
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CopyRun.h"
#include "PressRequests.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "post/ForumLength.h"

namespace fs = std::filesystem;

namespace {

const std::string kVin = fixtures::kVin;

std::string MapName(const std::string& address) {
    return "adpmap-" + address + "-" + kVin + ".csv";
}

// A scan log naming 01, 17 and 19 and a map of `rows` rows for each.
class Press : public ::testing::Test {
  protected:
    void WriteCar(int rows) {
        for (const char* address : {"01", "17", "19"}) {
            logs.WriteBytes(MapName(address),
                            fixtures::JoinLines(fixtures::MapFileLines(address, rows)));
        }
    }
    PressOutcome PressWith(PostLimit limit, const SegmentSink& to = {}) {
        return run.Press(RequestFor(log, logs.Folder(), false, limit), to);
    }
    std::string PostFile() const { return ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"); }

    TempFolder logs;
    const wxString log = logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17", "19"})));
    CopyRun run;
    // What the sink was given, segment by segment.
    std::vector<std::string> handed;
    SegmentSink sink = [this](std::string bytes) {
        handed.push_back(std::move(bytes));
        return true;
    };
};

TEST_F(Press, WithoutAValidVinOrAMatchingMapComposesNothing) {
    WriteCar(5);
    const wxString noVin = logs.WriteBytes("no-vin.txt", "Tuesday\r\nAddress 01: Engine\r\n");
    const wxString otherCar = logs.WriteBytes(
        "other.txt", fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kOtherVin, {"01"})));
    for (const auto& [path, result] : {std::pair{noVin, PressResult::kNoValidVin},
                                       std::pair{otherCar, PressResult::kNoMatchingMap},
                                       std::pair{wxString(), PressResult::kNoValidVin}}) {
        const PressOutcome outcome = run.Press(RequestFor(path, logs.Folder(), false), sink);
        EXPECT_EQ(outcome.result, result) << path;
        EXPECT_FALSE(outcome.Composed());
        EXPECT_EQ(outcome.handOver, HandOver::kNotAsked);
    }
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(fs::exists(logs.Path() / "ChannelMapsPost.txt"));
}

TEST_F(Press, ComposedSavesThePostAndHandsOverItsFirstSegment) {
    WriteCar(5);
    const PressOutcome outcome = PressWith(PostLimit::Lines(), sink);
    ASSERT_EQ(outcome.result, PressResult::kComposed);
    EXPECT_EQ(outcome.mapsFound, 3);
    EXPECT_EQ(outcome.mapsLeftOut, 0);
    EXPECT_FALSE(outcome.Divided());
    EXPECT_EQ(outcome.blockCount, 4u);
    EXPECT_EQ(outcome.handOver, HandOver::kCopied);
    EXPECT_TRUE(outcome.postFileSaved);
    EXPECT_FALSE(outcome.postFileFailure);
    EXPECT_EQ(outcome.postFilePath, logs.File("ChannelMapsPost.txt"));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], PostFile());
    EXPECT_EQ(run.PostBytes(), PostFile());
    const auto lines = std::count(handed[0].begin(), handed[0].end(), '\n');
    EXPECT_EQ(outcome.segmentLines, lines);
    EXPECT_EQ(outcome.segmentLineCounts, std::vector<int>{static_cast<int>(lines)});
}

TEST_F(Press, ASinkThatCannotTakeTheSegmentIsTold) {
    WriteCar(5);
    const PressOutcome outcome = PressWith(PostLimit::Lines(), [](std::string) { return false; });
    EXPECT_EQ(outcome.result, PressResult::kComposed);
    EXPECT_EQ(outcome.handOver, HandOver::kUnavailable);
    EXPECT_TRUE(outcome.postFileSaved) << "the file is saved all the same";
}

TEST_F(Press, ASegmentThatIsNotThereSavesNothing) {
    WriteCar(5);
    logs.WriteBytes("ChannelMapsPost.txt", "an earlier post\r\n");
    PressRequest request = RequestFor(log, logs.Folder(), false);
    request.segment = 1;
    const PressOutcome outcome = run.Press(request, sink);
    EXPECT_EQ(outcome.result, PressResult::kNoSuchSegment);
    EXPECT_EQ(outcome.SegmentCount(), 1);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(PostFile(), "an earlier post\r\n");
}

TEST_F(Press, APostFileThatCannotBeWrittenSaysWhy) {
    WriteCar(5);
    // A folder in the file's place: the toolkit says why it cannot write.
    fs::create_directory(logs.Path() / "ChannelMapsPost.txt");
    PressOutcome outcome = PressWith(PostLimit::Lines(), sink);
    EXPECT_EQ(outcome.result, PressResult::kComposed);
    EXPECT_FALSE(outcome.postFileSaved);
    ASSERT_TRUE(outcome.postFileFailure);
    EXPECT_EQ(outcome.postFileFailure->path, logs.File("ChannelMapsPost.txt"));
    EXPECT_EQ(handed.size(), 1u) << "the segment is handed over all the same";

    // Copying a segment again tries again, and says the same until it can.
    const SegmentCopy copy = run.CopySegmentTo(0, sink);
    EXPECT_TRUE(copy.found);
    EXPECT_FALSE(copy.postFileSaved);
    EXPECT_TRUE(copy.postFileFailure);
    fs::remove(logs.Path() / "ChannelMapsPost.txt");
    EXPECT_TRUE(run.CopySegmentTo(0, sink).postFileSaved);
    EXPECT_EQ(PostFile(), run.PostBytes());
}

TEST_F(Press, AMapThatCannotBeReadIsNamedAndAFolderThatCannotBeListedToo) {
    WriteCar(5);
    fs::remove(logs.Path() / MapName("17"));
    fs::create_directory(logs.Path() / MapName("17"));  // listed as no file: not found
    const wxString gone = logs.File(MapName("19"));
    // Found, then gone before it was read.
    PressRequest request = RequestFor(log, logs.Folder(), false);
    request.onStep = [&](PressStep step) {
        if (step == PressStep::kMapsFound) {
            fs::remove(PathOf(gone));
        }
    };
    const PressOutcome unread = run.Press(request);
    EXPECT_EQ(unread.result, PressResult::kComposed);
    EXPECT_EQ(unread.mapsFound, 2) << "a folder named like a map is no map";
    EXPECT_EQ(unread.unreadableMaps, std::vector<wxString>{gone});

    // A file where the folder should be cannot be listed.
    const wxString notAFolder = logs.File("scan.txt") + wxFILE_SEP_PATH;
    const PressOutcome unlisted = CopyRun().Press(RequestFor(log, notAFolder, false));
    EXPECT_EQ(unlisted.result, PressResult::kNoMatchingMap);
    ASSERT_TRUE(unlisted.listingFailure);
    EXPECT_EQ(unlisted.listingFailure->folder, notAFolder);
    EXPECT_NE(unlisted.listingFailure->systemError, 0);
}

// A divided post: each segment in turn is the next, until the last; a
// compose starts again from the first.
TEST_F(Press, TheNextSegmentFollowsTheOneCopiedLast) {
    WriteCar(40);
    const PressOutcome outcome = PressWith(*PostLimit::Characters(1000), sink);
    ASSERT_TRUE(outcome.Divided());
    const auto segments = static_cast<std::size_t>(outcome.SegmentCount());
    std::size_t copied = 1;
    for (auto next = run.NextSegment(); next; next = run.NextSegment()) {
        EXPECT_EQ(*next, copied);
        const SegmentCopy copy = run.CopySegmentTo(*next, sink);
        EXPECT_EQ(copy.lines, outcome.segmentLineCounts[*next]);
        ++copied;
    }
    EXPECT_EQ(copied, segments);
    EXPECT_EQ(handed.size(), segments);
    std::string joined;
    for (const std::string& segment : handed) {
        joined += segment;
    }
    EXPECT_EQ(joined, PostFile());

    // A segment chosen by number, then the next after it; one the sink could
    // not take is not the one copied last.
    run.CopySegmentTo(1, sink);
    EXPECT_EQ(run.NextSegment(), std::optional<std::size_t>(2));
    run.CopySegmentTo(0, [](std::string) { return false; });
    EXPECT_EQ(run.NextSegment(), std::optional<std::size_t>(2));
    EXPECT_FALSE(run.CopySegmentTo(segments, sink).found);

    PressWith(*PostLimit::Characters(1000), sink);
    EXPECT_EQ(run.NextSegment(), std::optional<std::size_t>(1));
    // An undivided post has no next segment.
    PressWith(PostLimit::Lines(), sink);
    EXPECT_FALSE(run.NextSegment());
}

// Post Contents lists the scan log, one block for each map with its parts
// added up, the maps left out, and totals that are the file's.
TEST_F(Press, ContentsAreTheBlocksOfThePostWithTheirPartsAddedUp) {
    WriteCar(40);
    PressWith(*PostLimit::Characters(1000), sink);
    PostContents contents = run.Contents();
    EXPECT_EQ(contents.scanLog.name, "AutoScan: " + kVin);
    EXPECT_TRUE(contents.scanLog.mapFile.empty());
    ASSERT_EQ(contents.maps.size(), 3u);
    const std::string post = run.PostBytes();
    std::size_t lastSegment = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        const ContentsBlock& map = contents.maps[n];
        EXPECT_EQ(map.name, wxString(MapName(n == 0 ? "01" : n == 1 ? "17" : "19")));
        EXPECT_TRUE(map.Divided()) << "40 rows do not fit 1000 characters";
        EXPECT_GE(map.firstSegment, lastSegment);
        lastSegment = map.lastSegment;
    }
    EXPECT_EQ(static_cast<int>(lastSegment) + 1, contents.segments);
    EXPECT_EQ(contents.lines, static_cast<int>(std::count(post.begin(), post.end(), '\n')));
    EXPECT_EQ(contents.length, ForumLength(post.data(), post.size()));
    EXPECT_TRUE(contents.saved);
    EXPECT_EQ(contents.postFilePath, logs.File("ChannelMapsPost.txt"));

    // The middle map left out: its row stays, without segment or lines.
    const PressOutcome chosen = run.ChooseMap(
        logs.File(MapName("17")), false,
        PostStyle{*PostLimit::Characters(1000), PostFormat::kBbcode, PostHiding{false}}, sink);
    EXPECT_EQ(chosen.result, PressResult::kComposed);
    EXPECT_EQ(chosen.mapsFound, 3);
    EXPECT_EQ(chosen.mapsLeftOut, 1);
    contents = run.Contents();
    ASSERT_EQ(contents.maps.size(), 3u);
    EXPECT_TRUE(contents.maps[1].leftOut);
    EXPECT_EQ(contents.maps[1].name, wxString(MapName("17")));
    EXPECT_EQ(contents.maps[1].lines, 0);
    EXPECT_EQ(PostFile().find(MapName("17")), std::string::npos);
    EXPECT_EQ(handed.back(), PostFile().substr(0, handed.back().size()));
}

// The choice of maps holds for the press's log and mode; a log that no
// longer names the car composes nothing and keeps the choice and the post.
TEST_F(Press, AChoiceOfMapsHoldsForTheLogAndModeOfItsPost) {
    WriteCar(5);
    EXPECT_EQ(run.ChooseMap(logs.File(MapName("01")), false,
                            PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}})
                  .result,
              PressResult::kNoMatchingMap)
        << "no post to compose again yet";
    PressWith(PostLimit::Lines());
    run.ChooseMap(logs.File(MapName("01")), false,
                  PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}});
    EXPECT_EQ(PressWith(PostLimit::Lines()).mapsLeftOut, 1) << "the same log and mode";
    const std::string without = PostFile();

    logs.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kOtherVin,
                                                                           {"01", "17", "19"})));
    const PressOutcome other =
        run.ChooseMap(logs.File(MapName("17")), false,
                      PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}}, sink);
    EXPECT_EQ(other.result, PressResult::kNoValidVin);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(PostFile(), without);
    const PostContents contents = run.Contents();
    EXPECT_TRUE(contents.maps[0].leftOut);
    EXPECT_FALSE(contents.maps[1].leftOut);

    // Another log of the same car starts with every map in.
    const wxString again = logs.WriteBytes(
        "again.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17", "19"})));
    EXPECT_EQ(run.Press(RequestFor(again, logs.Folder(), false)).mapsLeftOut, 0);
}

}  // namespace
