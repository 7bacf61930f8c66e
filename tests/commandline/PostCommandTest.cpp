// `tovrisk --post`: the post of a scan log without the window, byte for byte
// the one a press of "Copy!" in the window makes with the same settings;
// each failure with its status and message, and nothing half-written.
#include <gtest/gtest.h>
#include <wx/choice.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ClipboardTesting.h"
#include "CommandLine.h"
#include "FrameTesting.h"
#include "PostCommand.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

const char* const kSampleLog = "Log-WVWZZZ1KZAW000123-148210km-92094mi.txt";

std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The sample folder in a fresh place.
void CopySamples(const TempFolder& logs) {
    for (const auto& entry : fs::directory_iterator(TOVRISK_EXAMPLE_LOGS)) {
        fs::copy_file(entry.path(), logs.Path() / entry.path().filename());
    }
}

PostCommandResult RunPost(std::vector<wxString> arguments) {
    arguments.insert(arguments.begin(), "--post");
    const CommandLineRequest request = ParseCommandLine(arguments);
    EXPECT_EQ(request.kind, CommandLineRequest::Kind::Post);
    return RunPostCommand(request);
}

// The post of a press in the window and of --post, for the same log, mode
// and settings: the settings file's lines, or the options that say the
// same.
struct SameAsAPress {
    const char* name;
    bool measuringValues;
    std::string settingsLines;      // beyond the folder's
    std::vector<wxString> options;  // the same settings, given to --post
    int segment;                    // 0: the whole post
};

class PostCommandAsAPress : public ::testing::TestWithParam<SameAsAPress> {};

TEST_P(PostCommandAsAPress, PrintsThePostOfAPressInTheWindow) {
    const SameAsAPress& c = GetParam();
    TempFolder logs;
    CopySamples(logs);
    const wxString log = logs.File(kSampleLog);
    std::string windowPost;
    {
        SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) + c.settingsLines};
        FrameUnderTest window;
        window.PickLogFile(log);
        window.ChooseMode(c.measuringValues);
        wxTEST_DIALOG(window.PressCopy(), wxExpectModal<wxMessageDialog>(wxID_OK).Optional(),
                      wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
        windowPost = WithoutCarriageReturns(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"));
        if (c.segment > 0) {
            ASSERT_GE(window.SegmentSelector()->GetCount(), static_cast<unsigned>(c.segment));
            window.SegmentSelector()->SetSelection(c.segment - 1);
            wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
            windowPost = ReadClipboardText().utf8_string();
        }
    }
    fs::remove(logs.Path() / "ChannelMapsPost.txt");

    // The settings file names another folder: the options say it all.
    const SettingsFileBesideExecutable elsewhere{SettingsLineFor("/nowhere/")};
    std::vector<wxString> arguments = c.options;
    arguments.insert(arguments.end(), {"--log-folder", logs.Folder(), "--mode",
                                       c.measuringValues ? "measuring-values" : "adaptations"});
    if (c.segment > 0) {
        arguments.insert(arguments.end(), {"--segment", wxString::Format("%d", c.segment)});
    }
    arguments.push_back(log);
    const PostCommandResult result = RunPost(arguments);
    EXPECT_EQ(result.status, kPostMade) << result.message;
    EXPECT_EQ(result.post, windowPost);
    EXPECT_TRUE(result.message.StartsWith(c.measuringValues ? "Found 4 matching files! "
                                                            : "Found 2 matching files! "))
        << result.message;
    // Saved as a press saves it.
    std::string saved = WithoutCarriageReturns(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"));
    if (c.segment == 0) {
        EXPECT_EQ(saved, result.post);
    } else {
        EXPECT_NE(saved.find(result.post), std::string::npos);
    }
    EXPECT_EQ(elsewhere.Content(), SettingsLineFor("/nowhere/")) << "the settings are untouched";
}

INSTANTIATE_TEST_SUITE_P(
    EachSetting, PostCommandAsAPress,
    ::testing::Values(
        SameAsAPress{"Adaptations", false, "", {}, 0},
        SameAsAPress{"MeasuringValues", true, "", {}, 0},
        SameAsAPress{
            "ACharacterLimit", true, "PostLimit: 1000 characters\r\n", {"--limit", "1000"}, 0},
        SameAsAPress{
            "HiddenIdentifiers", true, "HideIdentifiers: yes\r\n", {"--hide-identifiers"}, 0},
        SameAsAPress{"OneSegment", true, "PostLimit: 1000 characters\r\n", {"--limit", "1000"}, 3}),
    [](const ::testing::TestParamInfo<SameAsAPress>& each) { return each.param.name; });

// Without options, the settings file's folder, limit and hiding count.
TEST(PostCommand, TakesTheSettingsFilesFolderLimitAndHiding) {
    TempFolder logs;
    CopySamples(logs);
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                                "PostLimit: 1000 characters\r\n"
                                                "HideIdentifiers: yes\r\n"};
    const PostCommandResult result = RunPost({"--mode", "measuring-values", logs.File(kSampleLog)});
    EXPECT_EQ(result.status, kPostMade);
    EXPECT_EQ(result.post.find("WVWZZZ1KZAW000123"), std::string::npos) << "the VIN is hidden";
    EXPECT_NE(result.post.find(" (continued)"), std::string::npos) << "divided by characters";
    EXPECT_TRUE(result.message.Contains(" segments)")) << result.message;
}

// Each failure: its status, its message, and an earlier post file as it was.
TEST(PostCommand, EachFailureHasItsStatusAndLeavesTheEarlierPostFile) {
    TempFolder logs;
    CopySamples(logs);
    const std::string earlier = "an earlier post\r\n";
    logs.WriteBytes("ChannelMapsPost.txt", earlier);
    logs.WriteBytes("scan-without-vin.txt", "Tuesday\r\nAddress 01: Engine\r\n");
    logs.WriteBytes("scan-of-another-car.txt",
                    fixtures::JoinLines(fixtures::ScanLogLines("WAUZZZ8V5KA000999", {"01"})));
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    const struct {
        std::vector<wxString> arguments;
        int status;
        wxString message;
    } cases[] = {
        {{logs.File("scan-without-vin.txt")}, kNoValidVin, "Could not validate VIN"},
        {{logs.File("scan-of-another-car.txt")},
         kNoMatchingMap,
         "No files with matching VIN found!"},
        {{logs.File("no-such-log.txt")},
         kLogUnreadable,
         "Could not read the scan log \"" + logs.File("no-such-log.txt") + "\"."},
        {{"--log-folder", logs.File("no-such-folder"), logs.File(kSampleLog)},
         kNoLogFolder,
         "The log folder \"" + logs.File("no-such-folder") + wxString(wxFILE_SEP_PATH) +
             "\" does not exist."},
        {{"--segment", "2", logs.File(kSampleLog)},
         kNoSuchSegment,
         "There is no segment 2: the post has 1 segment."},
        {{"--segment", "0", logs.File(kSampleLog)},
         kNoSuchSegment,
         "There is no segment 0: the post has 1 segment."},
    };
    for (const auto& c : cases) {
        const PostCommandResult result = RunPost(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(result.post.empty()) << c.message;
        EXPECT_EQ(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"), earlier) << c.message;
    }
}

// What the options ask for, and what is a mistake in them (the usage).
TEST(CommandLine, ReadsTheOptionsAndRefusesWhatIsWrong) {
    using Kind = CommandLineRequest::Kind;
    EXPECT_TRUE(WantsTheWindow({}));
    EXPECT_TRUE(WantsTheWindow({"/logs/scan.txt"}));
    EXPECT_TRUE(WantsTheWindow({"scan with blanks.txt"}));
    EXPECT_FALSE(WantsTheWindow({"--post", "scan.txt"}));
    EXPECT_FALSE(WantsTheWindow({"--help"}));
    EXPECT_FALSE(WantsTheWindow({"a.txt", "b.txt"}));

    EXPECT_EQ(ParseCommandLine({"--help"}).kind, Kind::Help);
    EXPECT_EQ(ParseCommandLine({"-h"}).kind, Kind::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).kind, Kind::Version);
    const CommandLineRequest post = ParseCommandLine(
        {"--post", "--mode", "measuring-values", "--limit", "10000-lines", "--segment", "2",
         "--hide-identifiers", "--log-folder", "/logs", "scan.txt"});
    ASSERT_EQ(post.kind, Kind::Post);
    EXPECT_EQ(post.logFile, "scan.txt");
    EXPECT_EQ(post.measuringValues, true);
    EXPECT_EQ(post.limit, PostLimit::Lines());
    EXPECT_EQ(post.segment, 2);
    EXPECT_TRUE(post.hideIdentifiers);
    EXPECT_EQ(post.logFolder, wxString("/logs"));
    EXPECT_EQ(ParseCommandLine({"--post", "--limit", "60000", "s.txt"}).limit,
              PostLimit::Characters(60000));

    const struct {
        std::vector<wxString> arguments;
        const char* said;
    } mistakes[] = {
        {{"--frobnicate"}, "Unknown long option 'frobnicate'"},
        {{"--post"}, "--post needs the scan log LOGFILE."},
        {{"--post", "--mode", "blocks", "s.txt"}, "Unknown mode \"blocks\""},
        {{"--post", "--limit", "999", "s.txt"}, "Unknown limit \"999\""},
        {{"--post", "--limit", "lots", "s.txt"}, "Unknown limit \"lots\""},
        {{"--post", "--segment", "two", "s.txt"}, "'two' is not a correct numeric value"},
        {{"--mode", "adaptations", "s.txt"}, "The option --mode needs --post."},
        {{"--post", "a.txt", "b.txt"}, "Unexpected parameter 'b.txt'"},
    };
    for (const auto& m : mistakes) {
        const CommandLineRequest request = ParseCommandLine(m.arguments);
        EXPECT_EQ(request.kind, Kind::Usage) << m.said;
        EXPECT_TRUE(request.error.Contains(m.said)) << request.error;
    }
    EXPECT_TRUE(UsageText().Contains("--post")) << UsageText();
}

}  // namespace
