/*
 * Checks how the settings file's lines are read and written back. The folder's line goes through
 * the static ParseFolderLine and FormatFolderLine alone. The format and the words to hide go
 * through Settings::FromLines and come back from Lines(), so the tests see the order of the lines
 * and which ones are dropped or kept, as well as the values. Both of those tests then change a
 * value by its setter and compare Lines() again. Each test builds its own Settings from lines in
 * memory, so none depends on another.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "WxPrinters.h"
#include "settings/Settings.h"

namespace {

// The key must match in case, stand first but for blanks, and be followed by a blank or the line's
// end. Blanks around the value are cut and those inside it stay. A missing final separator is
// added, so "D/Logs" is read as "D/Logs/" where the separator is a slash.
TEST(SettingsLine, ReadsTheFolderAfterTheKey) {
    // A wxString, since adding the bare separator character to a literal such as "D" would move a
    // pointer instead of joining text.
    const wxString sep(wxFILE_SEP_PATH);
    const struct {
        wxString line;
        // Two kinds of nothing: nullopt where the line is not the folder's, an empty string where
        // the key is there without a value.
        std::optional<wxString> folder;
    } cases[] = {
        {"LogDirectory: D" + sep + "Logs" + sep, "D" + sep + "Logs" + sep},
        {" \t LogDirectory:  \t D" + sep + "Logs" + sep + " \t", "D" + sep + "Logs" + sep},
        {"LogDirectory: D" + sep + "My Logs" + sep, "D" + sep + "My Logs" + sep},
        {"LogDirectory: D" + sep + "Logs", "D" + sep + "Logs" + sep},
        {"LogDirectory:", wxString()},
        {"LogDirectory:   \t", wxString()},
        {"LogDirectory:D" + sep + "Logs" + sep, std::nullopt},
        {"logdirectory: D" + sep, std::nullopt},
        {"LogDirectory", std::nullopt},
        {"", std::nullopt},
        {"# LogDirectory: D" + sep, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::ParseFolderLine(c.line), c.folder) << c.line;
    }
}

TEST(SettingsLine, WritesWhatItReadsBack) {
    // Ends in a separator because parsing adds one: a folder without it would not come back equal.
    const wxString folder = wxString("D") + wxFILE_SEP_PATH + "My Logs" + wxFILE_SEP_PATH;
    EXPECT_EQ(Settings::FormatFolderLine(folder), "LogDirectory: " + folder);
    EXPECT_EQ(Settings::ParseFolderLine(Settings::FormatFolderLine(folder)), folder);
}

// The PostFormat line: after the folder, the limit and the hiding; none for
// BBCode; a value that cannot be read kept as it stands until a format is
// chosen.
TEST(SettingsLine, ThePostFormatLine) {
    // Written in the form Lines() gives back, final separator included, so it can stand unchanged
    // at the head of each expected list.
    const wxString folderLine = wxString("LogDirectory: D") + wxFILE_SEP_PATH;
    const struct {
        wxString line;
        PostFormat format;
        std::vector<wxString> written;  // after the folder's line
    } cases[] = {
        {"", PostFormat::kBbcode, {}},
        {"PostFormat: markdown", PostFormat::kMarkdownFenced, {"PostFormat: markdown"}},
        {" PostFormat:\tmarkdown-indented ",
         PostFormat::kMarkdownIndented,
         {"PostFormat: markdown-indented"}},
        {"PostFormat: bbcode", PostFormat::kBbcode, {}},
        {"PostFormat: Markdown", PostFormat::kBbcode, {"PostFormat: Markdown"}},
        {"PostFormat: markdown fenced", PostFormat::kBbcode, {"PostFormat: markdown fenced"}},
        {"PostFormat:", PostFormat::kBbcode, {"PostFormat:"}},
        {"PostFormat:markdown", PostFormat::kBbcode, {}},  // not the key: dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Settings settings = Settings::FromLines({folderLine, c.line});
        EXPECT_EQ(settings.GetPostFormat(), c.format);
        // The whole list is compared, so a line too many or out of place fails as well as a
        // missing one.
        std::vector<wxString> written{folderLine};
        written.insert(written.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(settings.Lines(), written);
    }

    // In the order folder, limit, hiding, format, whatever the file's order;
    // the first line counts; choosing BBCode removes it.
    Settings settings =
        Settings::FromLines({folderLine, "PostFormat: markdown", "HideIdentifiers: yes",
                             "PostFormat: markdown-indented", "PostLimit: 2000 characters"});
    // The second PostFormat line is neither used nor written back.
    EXPECT_EQ(settings.GetPostFormat(), PostFormat::kMarkdownFenced);
    EXPECT_EQ(settings.Lines(),
              (std::vector<wxString>{folderLine, "PostLimit: 2000 characters",
                                     "HideIdentifiers: yes", "PostFormat: markdown"}));
    settings.SetPostFormat(PostFormat::kBbcode);
    EXPECT_EQ(settings.Lines(), (std::vector<wxString>{folderLine, "PostLimit: 2000 characters",
                                                       "HideIdentifiers: yes"}));
    // The unread "html" line gives way to the chosen format; were it kept, the file would hold two
    // PostFormat lines.
    Settings unread = Settings::FromLines({folderLine, "PostFormat: html"});
    unread.SetPostFormat(PostFormat::kMarkdownIndented);
    EXPECT_EQ(unread.Lines(), (std::vector<wxString>{folderLine, "PostFormat: markdown-indented"}));
}

// The HideWord lines: one a word, in their order, after every other line;
// a word too short to hide not used and its line kept as it stands.
TEST(SettingsLine, TheHideWordLines) {
    const wxString folderLine = wxString("LogDirectory: D") + wxFILE_SEP_PATH;
    // Length counts in characters, not bytes: the two letters of the last HideWord line with "ab"
    // would be four bytes in UTF-8, yet they are too short. Lines kept for that reason follow the
    // words in use, so "ab", read before "Bremen", is written after it, and their blanks are not
    // trimmed.
    const struct {
        std::vector<wxString> lines;  // after the folder's line
        std::vector<wxString> words;
        std::vector<wxString> written;  // after the folder's line
    } cases[] = {
        {{}, {}, {}},
        {{"HideWord: Bremen", "HideWord: Max Mustermann", "HideWord: 0421 1234"},
         {"Bremen", "Max Mustermann", "0421 1234"},
         {"HideWord: Bremen", "HideWord: Max Mustermann", "HideWord: 0421 1234"}},
        {{" \tHideWord:   Max \t Mustermann \t"},
         {"Max \t Mustermann"},
         {"HideWord: Max \t Mustermann"}},
        {{L"HideWord: M\u00fcller"}, {L"M\u00fcller"}, {L"HideWord: M\u00fcller"}},
        {{"HideWord: ab", "HideWord: Bremen", "HideWord:", L"HideWord:  \u00fc\u00df  "},
         {"Bremen"},
         {"HideWord: Bremen", "HideWord: ab", "HideWord:", L"HideWord:  \u00fc\u00df  "}},
        {{"HideWord:Bremen", "hideword: Bremen", "HideWords: Bremen"}, {}, {}},  // no key: dropped
        {{"HideWord: Bremen", "PostFormat: markdown", "HideIdentifiers: yes"},
         {"Bremen"},
         {"HideIdentifiers: yes", "PostFormat: markdown", "HideWord: Bremen"}},
    };
    for (const auto& c : cases) {
        std::vector<wxString> lines{folderLine};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        // The case's last line, or the folder's line where the case has none; the list is never
        // empty here.
        SCOPED_TRACE(lines.back());
        const Settings settings = Settings::FromLines(lines);
        EXPECT_EQ(settings.HideWords(), c.words);
        std::vector<wxString> written{folderLine};
        written.insert(written.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(settings.Lines(), written);
    }

    // Words set, then none: their lines go, a line not read stays.
    Settings settings = Settings::FromLines({folderLine, "HideWord: Bremen", "HideWord: x"});
    // Words set are trimmed like words read, and three characters are enough for "Max". The "ab"
    // given here leaves no line at all, unlike a short word read from the file, such as "x".
    settings.SetHideWords({" Max ", "ab", L"Hafenstra\u00dfe 1"});
    EXPECT_EQ(settings.HideWords(), (std::vector<wxString>{"Max", L"Hafenstra\u00dfe 1"}));
    EXPECT_EQ(settings.Lines(),
              (std::vector<wxString>{folderLine, "HideWord: Max", L"HideWord: Hafenstra\u00dfe 1",
                                     "HideWord: x"}));
    settings.SetHideWords({});
    EXPECT_EQ(settings.Lines(), (std::vector<wxString>{folderLine, "HideWord: x"}));
}

}  // namespace
