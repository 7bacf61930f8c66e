// `tovrisk --post`: the post of a scan log without the window, as a press
// composes it with the same settings; each failure with its status and
// message, and nothing half-written. Without a display.
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PostCommand.h"
#include "ScanFixtures.h"
#include "SettingsFileUnderTest.h"
#include "TempFolder.h"
#include "post/Boards.h"
#include "post/formats/PostFormats.h"

namespace {

namespace fs = std::filesystem;

// The name carries the VIN that later checks look for in the post, so the two have to change
// together.
const char* const kSampleLog = "Log-WVWZZZ1KZAW000123-148210km-92094mi.txt";

// The post file ends its lines with "\r\n" and the printed post with "\n" alone, so the file's
// text passes through here before the two are compared: "a\r\nb" becomes "a\nb". std::remove only
// moves the kept characters forward; erase then cuts off the rest.
std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The sample folder in a fresh place.
void CopySamples(const TempFolder& logs) {
    // A run writes ChannelMapsPost.txt into the log folder, so the tests work on copies and leave
    // the samples as they are. The iterator does not descend into subfolders, and copy_file throws
    // if a file of that name is already there.
    for (const auto& entry : fs::directory_iterator(TOVRISK_EXAMPLE_LOGS)) {
        fs::copy_file(entry.path(), logs.Path() / entry.path().filename());
    }
}

// Takes the arguments by value because it puts "--post" in front of them. They pass through the
// real parser, so a mistyped option fails the check of the kind before the command's own result is
// looked at.
PostCommandResult RunPost(std::vector<wxString> arguments) {
    arguments.insert(arguments.begin(), "--post");
    const CommandLineRequest request = ParseCommandLine(arguments);
    EXPECT_EQ(request.kind, CommandLineRequest::Kind::Post);
    return RunPostCommand(request);
}

// The post of --post for each setting, as the settings file or the options
// say it: the saved file, and standard error saying what was printed.
struct EachSetting {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores only.
    const char* name;
    bool measuringValues;
    std::string settingsLines;      // beyond the folder's
    std::vector<wxString> options;  // the same settings, given to --post
    int segment;                    // 0: the whole post
};

class PostCommandForEachSetting : public ::testing::TestWithParam<EachSetting> {};

// Runs the command once with the options and compares three things: the printed post, the file
// saved in the log folder and the message. As the settings name /nowhere/, finding the maps and
// the saved file in the copied folder shows that --log-folder wins over them.
TEST_P(PostCommandForEachSetting, PrintsWhatItSavesAndSaysSo) {
    const EachSetting& c = GetParam();
    TempFolder logs;
    CopySamples(logs);
    const wxString log = logs.File(kSampleLog);
    // The settings file names another folder: the options say it all.
    const SettingsFileBesideExecutable elsewhere{SettingsLineFor("/nowhere/")};
    std::vector<wxString> arguments = c.options;
    arguments.insert(arguments.end(), {"--log-folder", logs.Folder(), "--mode",
                                       c.measuringValues ? "measuring-values" : "adaptations"});
    // A segment of 0 must not be passed on: "--segment 0" is a request of its own, which the
    // command refuses with kNoSuchSegment.
    if (c.segment > 0) {
        arguments.insert(arguments.end(), {"--segment", wxString::Format("%d", c.segment)});
    }
    arguments.push_back(log);
    const PostCommandResult result = RunPost(arguments);
    EXPECT_EQ(result.status, kPostMade) << result.message;
    // Holds the whole post even when a single segment is printed.
    const std::string saved =
        WithoutCarriageReturns(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"));
    // Counts line feeds, so the number agrees with the message only if the last printed line ends
    // with one too.
    const int lines = static_cast<int>(std::count(result.post.begin(), result.post.end(), '\n'));
    // These numbers follow from the sample folder: four maps for measuring values, two for
    // adaptations. A map added there for this VIN changes them.
    const wxString found =
        c.measuringValues ? "Found 4 matching files! " : "Found 2 matching files! ";
    const wxString savedAs = " Saved as " + logs.File("ChannelMapsPost.txt");
    if (c.segment == 0) {
        EXPECT_EQ(result.post, saved);
        // A post of one segment is reported as "N lines printed. Saved as ...", a divided one as
        // "N lines printed in ...". Both are accepted because the setting decides which applies,
        // and the number of segments is left open.
        EXPECT_TRUE(
            result.message == wxString::Format("%s%d lines printed.%s", found, lines, savedAs) ||
            result.message.StartsWith(wxString::Format("%s%d lines printed in ", found, lines)))
            << result.message;
    } else {
        // The file keeps all segments, so the printed one has to appear in it unbroken. The
        // message then names the segment asked for and the line count of that segment alone.
        EXPECT_NE(saved.find(result.post), std::string::npos);
        EXPECT_EQ(result.message, wxString::Format("%sSegment %d: %d lines printed.%s", found,
                                                   c.segment, lines, savedAs));
    }
    // Options count for one run only and are not written back to the settings file.
    EXPECT_EQ(elsewhere.Content(), SettingsLineFor("/nowhere/")) << "the settings are untouched";
}

// The function at the end turns the name field into the test's name, for example
// Settings/PostCommandForEachSetting.PrintsWhatItSavesAndSaysSo/Markdown. OneSegment asks for
// segment 3 at 1000 characters and MarkdownIndented for segment 2 at 2000, so the samples must
// stay long enough to be divided that far; otherwise the command answers that there is no such
// segment.
INSTANTIATE_TEST_SUITE_P(
    Settings, PostCommandForEachSetting,
    ::testing::Values(
        EachSetting{"Adaptations", false, "", {}, 0},
        EachSetting{"MeasuringValues", true, "", {}, 0},
        EachSetting{
            "ACharacterLimit", true, "PostLimit: 1000 characters\r\n", {"--limit", "1000"}, 0},
        EachSetting{
            "HiddenIdentifiers", true, "HideIdentifiers: yes\r\n", {"--hide-identifiers"}, 0},
        EachSetting{"OneSegment", true, "PostLimit: 1000 characters\r\n", {"--limit", "1000"}, 3},
        EachSetting{"Markdown", true, "PostFormat: markdown\r\n", {"--format", "markdown"}, 0},
        EachSetting{"MarkdownIndented",
                    false,
                    "PostFormat: markdown-indented\r\n",
                    {"--format", "markdown-indented", "--limit", "2000"},
                    2}),
    [](const ::testing::TestParamInfo<EachSetting>& each) { return each.param.name; });

// The format of the settings file, or of --format over it.
TEST(PostCommand, MarksThePostInTheFormatAsked) {
    TempFolder logs;
    CopySamples(logs);
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                                "PostFormat: markdown\r\n"};
    // No --format here, so the settings file's markdown decides. The fence is searched with a line
    // feed on both sides, which requires it to stand alone on its line.
    const PostCommandResult fenced = RunPost({"--mode", "measuring-values", logs.File(kSampleLog)});
    EXPECT_EQ(fenced.status, kPostMade);
    EXPECT_NE(fenced.post.find("\n```\n"), std::string::npos);
    EXPECT_EQ(fenced.post.find("[CODE]"), std::string::npos);
    // The same settings file is still in force; only the option differs. Checking that the other
    // format's marks are absent rules out a post that mixes the two.
    const PostCommandResult bbcode =
        RunPost({"--mode", "measuring-values", "--format", "bbcode", logs.File(kSampleLog)});
    EXPECT_NE(bbcode.post.find("\n[CODE]\n"), std::string::npos);
    EXPECT_EQ(bbcode.post.find("```"), std::string::npos);
}

// --board KEY gives the press the board's limit and format, as --limit and
// --format with them would; either of those wins over its part, in any
// order.
TEST(PostCommand, EachBoardGivesThePressItsLimitAndFormat) {
    TempFolder logs;
    CopySamples(logs);
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    const wxString log = logs.File(kSampleLog);
    // Goes through Boards() itself, so a board added there is checked without a change here. The
    // format is turned back into the word that --format takes by its entry's key.
    for (const Board& board : Boards()) {
        const wxString limit = wxString::Format("%d", board.characters);
        const wxString format = EntryOf(board.format).key;
        // Both runs save to the same ChannelMapsPost.txt, the second over the first, so the
        // comparison uses the printed posts and not the file.
        const PostCommandResult named =
            RunPost({"--mode", "measuring-values", "--board", board.key, log});
        EXPECT_EQ(named.status, kPostMade) << board.key;
        EXPECT_EQ(
            named.post,
            RunPost({"--mode", "measuring-values", "--limit", limit, "--format", format, log}).post)
            << board.key;
    }
    // Only the part that is given explicitly is replaced: the limit becomes 1000 characters while
    // the board's fenced Markdown stays. Both orders are tried because a parser that simply let
    // the last option win would pass one of them and fail the other.
    for (const std::vector<wxString>& options :
         {std::vector<wxString>{"--board", "discord", "--limit", "1000"},
          std::vector<wxString>{"--limit", "1000", "--board", "discord"}}) {
        const CommandLineRequest request =
            ParseCommandLine({"--post", options[0], options[1], options[2], options[3], "s.txt"});
        EXPECT_EQ(request.limit, PostLimit::Characters(1000));
        EXPECT_EQ(request.format, PostFormat::kMarkdownFenced);
    }
    // The reverse case: the format is replaced and the board's 60000 characters stay. These
    // requests are only parsed, never run, so s.txt need not exist.
    for (const std::vector<wxString>& options :
         {std::vector<wxString>{"--board", "phpbb", "--format", "markdown-indented"},
          std::vector<wxString>{"--format", "markdown-indented", "--board", "phpbb"}}) {
        const CommandLineRequest request =
            ParseCommandLine({"--post", options[0], options[1], options[2], options[3], "s.txt"});
        EXPECT_EQ(request.limit, PostLimit::Characters(60000));
        EXPECT_EQ(request.format, PostFormat::kMarkdownIndented);
    }
    // An unknown key is a mistake in the usage, found while parsing. The error has to list the
    // known keys, and so does the usage text, so that a new board shows up in both.
    const CommandLineRequest unknown = ParseCommandLine({"--post", "--board", "usenet", "s.txt"});
    EXPECT_EQ(unknown.kind, CommandLineRequest::Kind::Usage);
    EXPECT_TRUE(unknown.error.Contains("Unknown board \"usenet\"")) << unknown.error;
    for (const Board& board : Boards()) {
        EXPECT_TRUE(unknown.error.Contains(board.key)) << unknown.error;
        EXPECT_TRUE(UsageText().Contains(board.key)) << UsageText();
    }
    EXPECT_EQ(ParseCommandLine({"--board", "smf", "s.txt"}).error,
              "The option --board needs --post.");
}

// Without options, the settings file's folder, limit and hiding count.
TEST(PostCommand, TakesTheSettingsFilesFolderLimitAndHiding) {
    TempFolder logs;
    CopySamples(logs);
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                                "PostLimit: 1000 characters\r\n"
                                                "HideIdentifiers: yes\r\n"};
    // The mode is still given as an option; folder, limit and hiding come from the file alone.
    const PostCommandResult result = RunPost({"--mode", "measuring-values", logs.File(kSampleLog)});
    EXPECT_EQ(result.status, kPostMade);
    EXPECT_EQ(result.post.find("WVWZZZ1KZAW000123"), std::string::npos) << "the VIN is hidden";
    // This mark appears where a map is carried on in a further segment, so finding it shows that
    // the limit of 1000 characters took effect.
    EXPECT_NE(result.post.find(" (continued)"), std::string::npos) << "divided by characters";
    // The two pieces belong to one sentence, "N lines printed in M segments. Saved as ...", with
    // both numbers left open.
    EXPECT_TRUE(result.message.Contains(" lines printed in ")) << result.message;
    EXPECT_TRUE(result.message.Contains(" segments. Saved as ")) << result.message;
}

// --show-identifiers over the settings' hiding, --hide-word beside the
// settings' words: the post, the file it saves and standard error's
// "Hidden:" line, which tells the masks made; none when nothing is hidden.
TEST(PostCommand, ShowsOrHidesOverTheSettingsAndSaysWhatItHid) {
    TempFolder logs;
    CopySamples(logs);
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                                "HideIdentifiers: yes\r\n"
                                                "HideWord: Engine Speed\r\n"};
    const wxString log = logs.File(kSampleLog);
    // Adds the mode and the log to the options, runs the command and checks in each call that the
    // saved file equals the printed post. What is hidden on standard output is thereby hidden in
    // the file as well.
    const auto post = [&](std::vector<wxString> options) {
        options.insert(options.end(), {"--mode", "measuring-values", log});
        const PostCommandResult result = RunPost(options);
        EXPECT_EQ(result.status, kPostMade) << result.message;
        EXPECT_EQ(WithoutCarriageReturns(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt")),
                  result.post);
        return result;
    };
    const PostCommandResult fromSettings = post({});
    EXPECT_EQ(fromSettings.post.find("Engine Speed"), std::string::npos);
    EXPECT_EQ(fromSettings.post.find("WVWZZZ1KZAW000123"), std::string::npos);
    EXPECT_EQ(fromSettings.post.find("HB-TV 482"), std::string::npos);
    EXPECT_EQ(fromSettings.post.find("WSC 12345"), std::string::npos);
    // Words are counted in two ways: how many different words were found, and in how many places.
    // Here the single word "Engine Speed" accounts for seven places. The numbers follow from the
    // sample files.
    EXPECT_EQ(fromSettings.hiddenLine,
              "Hidden: the VIN's serial in 6 places, 1 license plate, 1 workshop code, "
              "1 of your words in 7 places");

    // --show-identifiers turns off only the identifiers' hiding; the words of the settings and of
    // the options still apply together. "HB-tv 482" matches the plate despite its letter case.
    // "zaw000123-CBD" starts inside the VIN and runs on past it, so it matches in a map's file
    // name but leaves the VIN readable where "-CBD" does not follow.
    const PostCommandResult shown =
        post({"--show-identifiers", "--hide-word", "HB-tv 482", "--hide-word", "zaw000123-CBD"});
    EXPECT_NE(shown.post.find("WVWZZZ1KZAW000123"), std::string::npos) << "the VIN is shown";
    EXPECT_NE(shown.post.find("WSC 12345 123 12345"), std::string::npos);
    EXPECT_EQ(shown.post.find("Engine Speed"), std::string::npos) << "the settings' word";
    EXPECT_EQ(shown.post.find("HB-TV 482"), std::string::npos) << "a word in another case";
    EXPECT_NE(shown.post.find("blockmap-01-WVWZZZ1K******.csv"), std::string::npos)
        << "a word in a map's name";
    // Three words: the settings' one and the two options. Seven of the nine places are those of
    // "Engine Speed", as in the first run, which leaves one for each of the other two.
    EXPECT_EQ(shown.hiddenLine, "Hidden: 3 of your words in 9 places");
    EXPECT_EQ(shown.message.Find("WVWZZZ1K******"), wxNOT_FOUND)
        << "the saved file's path stays as it is: " << shown.message;

    // This file without hiding lines takes the place of the one above for the last run.
    const SettingsFileBesideExecutable plain{SettingsLineFor(logs.Folder())};
    EXPECT_EQ(post({}).hiddenLine, "") << "nothing hidden, no line";
}

// Each failure: its status, its message, and an earlier post file as it was.
TEST(PostCommand, EachFailureHasItsStatusAndLeavesTheEarlierPostFile) {
    TempFolder logs;
    CopySamples(logs);
    const std::string earlier = "an earlier post\r\n";
    // Stands where a successful run would save its post. As the cases below share the folder, a
    // single run that wrote to it would make the later checks fail too.
    logs.WriteBytes("ChannelMapsPost.txt", earlier);
    logs.WriteBytes("scan-without-vin.txt", "Tuesday\r\nAddress 01: Engine\r\n");
    // The VIN in this log can be read, but none of the sample maps carries it; the run gets past
    // the VIN check and stops at the search for maps.
    logs.WriteBytes("scan-of-another-car.txt",
                    fixtures::JoinLines(fixtures::ScanLogLines("WAUZZZ8V5KA000999", {"01"})));
    const SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    // The message is compared as a whole, including the separator added to the folder's name.
    // Segment 0 shows where the border lies: segments count from 1, yet the parser accepts 0, and
    // the request is refused only once the post's number of segments is known.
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
        // Nothing may be printed in a failure, so that a program reading standard output does not
        // take part of a post for the whole.
        EXPECT_TRUE(result.post.empty()) << c.message;
        EXPECT_EQ(ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"), earlier) << c.message;
    }
}

// "--" ends the options: what follows is the window's log, whatever its
// name; "--" alone is the window without one.
TEST(CommandLine, AfterTwoDashesComesTheWindowsLog) {
    using Kind = CommandLineRequest::Kind;
    // The first entry spells out its type because the braced entries after it have none of their
    // own; the list's type is deduced from it.
    for (const auto& [arguments, log] : {std::pair<std::vector<wxString>, const char*>{{"--"}, ""},
                                         {{"--", "/logs/scan.txt"}, "/logs/scan.txt"},
                                         {{"--", "-scan.txt"}, "-scan.txt"},
                                         {{"--", "--post"}, "--post"}}) {
        // The two functions have to agree on the same arguments: one tells whether the window is
        // wanted, the other which log it opens.
        EXPECT_TRUE(WantsTheWindow(arguments)) << log;
        const CommandLineRequest request = ParseCommandLine(arguments);
        EXPECT_EQ(request.kind, Kind::Window) << log;
        EXPECT_EQ(request.logFile, log);
    }
    // Two logs are too many for the window, even after "--". A --post before the dashes keeps its
    // meaning as an option, while "-scan.txt" after them is a file name.
    EXPECT_FALSE(WantsTheWindow({"--", "a.txt", "b.txt"}));
    EXPECT_FALSE(WantsTheWindow({"--post", "--", "-scan.txt"}));
    EXPECT_EQ(ParseCommandLine({"--post", "--", "-scan.txt"}).logFile, "-scan.txt");
}

// What the options ask for, and what is a mistake in them (the usage).
TEST(CommandLine, ReadsTheOptionsAndRefusesWhatIsWrong) {
    using Kind = CommandLineRequest::Kind;
    // The window is wanted for no argument at all or for a single log. Blanks inside one argument
    // do not split it into several.
    EXPECT_TRUE(WantsTheWindow({}));
    EXPECT_TRUE(WantsTheWindow({"/logs/scan.txt"}));
    EXPECT_TRUE(WantsTheWindow({"scan with blanks.txt"}));
    EXPECT_FALSE(WantsTheWindow({"--post", "scan.txt"}));
    EXPECT_FALSE(WantsTheWindow({"--help"}));
    EXPECT_FALSE(WantsTheWindow({"a.txt", "b.txt"}));

    EXPECT_EQ(ParseCommandLine({"--help"}).kind, Kind::Help);
    EXPECT_EQ(ParseCommandLine({"-h"}).kind, Kind::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).kind, Kind::Version);
    // Combines most options in one request, to show that they do not disturb each other; the
    // checks that follow read the fields one by one. "10000-lines" is the word for the limit by
    // lines, as opposed to a number of characters.
    const CommandLineRequest post = ParseCommandLine(
        {"--post", "--mode", "measuring-values", "--limit", "10000-lines", "--segment", "2",
         "--hide-identifiers", "--log-folder", "/logs", "scan.txt"});
    ASSERT_EQ(post.kind, Kind::Post);
    EXPECT_EQ(post.logFile, "scan.txt");
    EXPECT_EQ(post.measuringValues, true);
    EXPECT_EQ(post.limit, PostLimit::Lines());
    EXPECT_EQ(post.segment, 2);
    EXPECT_EQ(post.hideIdentifiers, true);
    EXPECT_TRUE(post.hideWords.empty());
    // Hiding has three states: true for --hide-identifiers, false for --show-identifiers, and no
    // value when neither is given. Taking no value for false would override a settings file that
    // says to hide.
    EXPECT_EQ(ParseCommandLine({"--post", "s.txt"}).hideIdentifiers, std::nullopt)
        << "the settings' hiding";
    // The option may be repeated, and the words keep their order. The parser hands them on as
    // typed, with the blanks around the first one, although its length check below looks at the
    // trimmed word.
    const CommandLineRequest shown =
        ParseCommandLine({"--post", "--hide-word", " Max Mustermann ", "--show-identifiers",
                          "--hide-word", L"M\u00fcller", "s.txt"});
    ASSERT_EQ(shown.kind, Kind::Post) << shown.error;
    EXPECT_EQ(shown.hideIdentifiers, false);
    EXPECT_EQ(shown.hideWords, (std::vector<wxString>{" Max Mustermann ", L"M\u00fcller"}));
    EXPECT_EQ(post.logFolder, wxString("/logs"));
    EXPECT_EQ(ParseCommandLine({"--post", "--limit", "60000", "s.txt"}).limit,
              PostLimit::Characters(60000));
    EXPECT_EQ(post.format, std::nullopt) << "the settings' format";
    for (const auto& [word, format] :
         {std::pair{"bbcode", PostFormat::kBbcode},
          std::pair{"markdown", PostFormat::kMarkdownFenced},
          std::pair{"markdown-indented", PostFormat::kMarkdownIndented}}) {
        EXPECT_EQ(ParseCommandLine({"--post", "--format", word, "s.txt"}).format, format) << word;
    }

    // Only a part of the error is given, so an entry may hold just its beginning. 999 lies one
    // below the least limit, and 99999999999, too large for a 32-bit number, must still be called
    // out of range. "+60000" and "60000 " are refused because a limit is digits alone. " ab " has
    // four characters but only two once trimmed, fewer than the three required. In the last entry
    // --hide-word stands at the end, since otherwise it would take s.txt as its word.
    const struct {
        std::vector<wxString> arguments;
        const char* said;
    } mistakes[] = {
        {{"--frobnicate"}, "Unknown long option 'frobnicate'"},
        {{"--post"}, "--post needs the scan log LOGFILE."},
        {{"--post", "--mode", "blocks", "s.txt"}, "Unknown mode \"blocks\""},
        {{"--post", "--limit", "999", "s.txt"},
         "The limit 999 is out of range: a segment may have from 1000 to 1000000 characters."},
        {{"--post", "--limit", "99999999999", "s.txt"}, "The limit 99999999999 is out of range"},
        {{"--post", "--limit", "+60000", "s.txt"}, "Unknown limit \"+60000\""},
        {{"--post", "--limit", "60000 ", "s.txt"}, "Unknown limit \"60000 \""},
        {{"--post", "--limit", "lots", "s.txt"}, "Unknown limit \"lots\""},
        {{"--post", "--segment", "two", "s.txt"}, "'two' is not a correct numeric value"},
        {{"--mode", "adaptations", "s.txt"}, "The option --mode needs --post."},
        {{"--format", "markdown", "s.txt"}, "The option --format needs --post."},
        {{"--post", "--format", "html", "s.txt"},
         "Unknown format \"html\": the format is bbcode, markdown or markdown-indented."},
        {{"--post", "--format", "Markdown", "s.txt"}, "Unknown format \"Markdown\""},
        {{"--post", "a.txt", "b.txt"}, "Unexpected parameter 'b.txt'"},
        {{"--post", "--hide-identifiers", "--show-identifiers", "s.txt"},
         "--hide-identifiers and --show-identifiers cannot be given together."},
        {{"--show-identifiers", "s.txt"}, "The option --show-identifiers needs --post."},
        {{"--hide-word", "Bremen", "s.txt"}, "The option --hide-word needs --post."},
        {{"--post", "--hide-word", "Bremen", "--hide-word", " ab ", "s.txt"},
         "\"ab\" is too short to hide. A word to hide needs at least three characters, so that "
         "it does not hide parts of other words."},
        {{"--post", "--hide-word", "", "s.txt"}, "\"\" is too short to hide."},
        {{"--post", "s.txt", "--hide-word"}, "Option 'hide-word' requires a value."},
    };
    for (const auto& m : mistakes) {
        const CommandLineRequest request = ParseCommandLine(m.arguments);
        // A mistake yields the kind Usage whatever else was valid, so nothing is run with the
        // remaining options.
        EXPECT_EQ(request.kind, Kind::Usage) << m.said;
        EXPECT_TRUE(request.error.Contains(m.said)) << request.error;
    }
    EXPECT_TRUE(UsageText().Contains("--post")) << UsageText();
    // The range in the usage text has to match the one in the error for 999 above.
    EXPECT_TRUE(UsageText().Contains("1000 to 1000000, or 10000-lines")) << UsageText();
    EXPECT_TRUE(UsageText().Contains("K the segment's number (from 1)")) << UsageText();
    EXPECT_TRUE(UsageText().Contains("--show-identifiers")) << UsageText();
    EXPECT_TRUE(UsageText().Contains("--hide-word")) << UsageText();
}

}  // namespace
