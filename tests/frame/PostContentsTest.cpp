// File > Post Contents after real presses: the scan log's block above the
// list, a row for each map, the total below it.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <regex>
#include <string>
#include <vector>

#include "ClipboardTesting.h"
#include "FileAggregator2.h"
#include "ForumEngines.h"
#include "FrameTesting.h"
#include "PostContentsDialog.h"
#include "PostContentsDriving.h"
#include "QuillaneFrame.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

const std::string kVin = fixtures::kVin;

// A block of the post as the post file holds it: its name line and its
// lines, "[CODE]" to "[/CODE]"; or the part line that begins a segment of a
// divided post, with the blank line after it.
struct FileBlock {
    std::string name;
    int lines = 0;
    std::size_t length = 0;
    bool partLine = false;
};

bool IsPartLine(const std::string& line) {
    return std::regex_match(line, std::regex("Part [1-9][0-9]* of [1-9][0-9]*"));
}

std::vector<FileBlock> BlocksOfThePostFile(const std::string& bytes) {
    std::vector<FileBlock> blocks;
    const std::vector<std::string> lines = forum_engines::LinesOf(bytes);
    for (std::size_t n = 0; n < lines.size();) {
        if (IsPartLine(lines[n]) && n + 1 < lines.size() && lines[n + 1].empty()) {
            blocks.push_back(
                {lines[n], 2, forum_engines::StrictestMeasure(lines[n] + "\r\n\r\n"), true});
            n += 2;
            continue;
        }
        FileBlock block{lines[n], 0, 0};
        std::string text;
        do {
            text += lines[n] + "\r\n";
            ++block.lines;
        } while (lines[n++] != "[/CODE]" && n < lines.size());
        block.length = forum_engines::StrictestMeasure(text);
        blocks.push_back(block);
    }
    return blocks;
}

// Answers the Post Contents window with what it lists.
class ReadPostContents : public wxExpectModalBase<PostContentsDialog, ReadPostContents> {
  public:
    ReadPostContents(std::vector<wxString>& rows, wxString& saved) : m_rows(rows), m_saved(saved) {}

  protected:
    int OnInvoked(PostContentsDialog* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), "Post Contents");
        auto* list =
            dynamic_cast<wxListBox*>(wxWindow::FindWindowByName("PostContentsList", dialog));
        EXPECT_NE(list, nullptr);
        // The scan log's line above the list, the maps' rows, the total below it.
        if (auto* scanLog = wxWindow::FindWindowByName("PostContentsScanLog", dialog)) {
            m_rows.push_back(scanLog->GetLabel());
        }
        for (unsigned n = 0; list != nullptr && n < list->GetCount(); ++n) {
            m_rows.push_back(list->GetString(n));
        }
        if (auto* total = wxWindow::FindWindowByName("PostContentsTotal", dialog)) {
            m_rows.push_back(total->GetLabel());
        }
        if (auto* saved = wxWindow::FindWindowByName("PostContentsSaved", dialog)) {
            m_saved = saved->GetLabel();
        }
        return wxID_CLOSE;
    }
    wxString GetDefaultDescription() const override { return "the Post Contents window"; }

  private:
    std::vector<wxString>& m_rows;
    wxString& m_saved;
};

class PostContents : public ::testing::Test {
  protected:
    // Opens Post Contents with Ctrl+I, a real key press, and reads it.
    std::vector<wxString> ReadWithCtrlI(wxString& saved) const {
        std::vector<wxString> rows;
        EXPECT_TRUE(window.TakeKeyboardFocus());
        wxTEST_DIALOG(
            {
                wxUIActionSimulator().Char('I', wxMOD_CONTROL);
                ProcessEventsUntil([&] { return !rows.empty(); }, 3000);
            },
            ReadPostContents(rows, saved));
        return rows;
    }

  public:
    // The lines the post file says there must be, given the segment of each
    // block: the scan log's, one for each map (the parts of a divided one
    // added up), the total.
    static std::vector<wxString> Expected(const std::string& post,
                                          const std::vector<int>& segments) {
        struct Row {
            std::string name;
            int first = 0;
            int last = 0;
            int lines = 0;
            std::size_t length = 0;
        };
        std::vector<Row> merged;
        int lines = 0;
        std::size_t length = 0;
        const std::vector<FileBlock> blocks = BlocksOfThePostFile(post);
        for (std::size_t n = 0; n < blocks.size(); ++n) {
            // A part line counts in the total alone.
            if (blocks[n].partLine) {
                lines += blocks[n].lines;
                length += blocks[n].length;
                continue;
            }
            const bool continued =
                !merged.empty() && blocks[n].name == merged.back().name + " (continued)";
            if (!continued) {
                merged.push_back({blocks[n].name, segments.at(n), 0, 0, 0});
            }
            merged.back().last = segments.at(n);
            merged.back().lines += blocks[n].lines;
            merged.back().length += blocks[n].length;
            lines += blocks[n].lines;
            length += blocks[n].length;
        }
        std::vector<wxString> rows;
        for (const Row& row : merged) {
            const wxString where = row.first == row.last
                                       ? wxString::Format("segment %d", row.first)
                                       : wxString::Format("segments %d to %d", row.first, row.last);
            rows.push_back(wxString::Format("%s: %s, %s, %s", wxString::FromUTF8(row.name), where,
                                            Count(row.lines, "line"),
                                            Count(row.length, "character")));
        }
        rows.push_back(wxString::Format("Total: %s, %s, %s",
                                        Count(segments.empty() ? 0 : segments.back(), "segment"),
                                        Count(lines, "line"), Count(length, "character")));
        return rows;
    }

    // "1 line", "2 lines", as English counts them.
    static wxString Count(std::size_t count, const char* what) {
        return wxString::Format("%d %s%s", static_cast<int>(count), what, count == 1 ? "" : "s");
    }

  protected:
    std::string PostFile() const { return ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"); }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
};

TEST_F(PostContents, ListsTheBlocksOfAnUndividedPostOnceComposed) {
    wxMenuBar* menus = window.Frame().GetMenuBar();
    EXPECT_FALSE(menus->IsEnabled(QuillaneFrame::ID_MENUITEM6)) << "no post yet";
    for (const char* address : {"01", "17"}) {
        logs.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                        fixtures::JoinLines(fixtures::MapFileLines(address, 5)));
    }
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 2 matching files!"));
    EXPECT_TRUE(menus->IsEnabled(QuillaneFrame::ID_MENUITEM6));

    wxString saved;
    EXPECT_EQ(ReadWithCtrlI(saved), Expected(PostFile(), {1, 1, 1}));
    EXPECT_EQ(saved, "Saved as " + logs.File("ChannelMapsPost.txt"));
    // A repeat press copies the same post: the same rows.
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
    EXPECT_EQ(ReadWithCtrlI(saved), Expected(PostFile(), {1, 1, 1}));
}

TEST_F(PostContents, ShowsTheSegmentOfEachBlockOfADividedPost) {
    window.PickLogFile(WriteDividedCar(logs));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    wxString saved;
    // By lines: the log and the first map in segment 1, the second map in 2,
    // the last in 3 (WriteDividedCar's maps of 10000, 10000 and 300 rows).
    EXPECT_EQ(ReadWithCtrlI(saved), Expected(PostFile(), {1, 1, 2, 3}));
    EXPECT_EQ(window.SegmentSelector()->GetCount(), 3u);
}

// With a limit in characters, maps divided into parts: the rows follow the
// segments as the clipboard gets them, one by one from the list.
TEST(PostContentsOfADividedPost, EachPartInTheSegmentThatHoldsIt) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "PostLimit: 2000 characters\r\n"};
    FrameUnderTest window;
    for (const char* address : {"01", "17"}) {
        logs.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                        fixtures::JoinLines(fixtures::MapFileLines(address, 120)));
    }
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));

    // Each segment as copied, and the segment of each of its blocks.
    std::string post;
    std::vector<int> segments;
    wxChoice* list = window.SegmentSelector();
    for (unsigned n = 0; n < list->GetCount(); ++n) {
        list->SetSelection(static_cast<int>(n));
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Lines copied!"));
        std::string text = ReadClipboardText().utf8_string();
        EXPECT_EQ(text.rfind(wxString::Format("Part %u of %u\n\n", n + 1, list->GetCount()), 0), 0u)
            << "segment " << n + 1 << " begins with its part line";
        for (const FileBlock& block : BlocksOfThePostFile(text)) {
            (void)block;
            segments.push_back(static_cast<int>(n + 1));
        }
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.replace(at, 1, "\r\n");
        }
        post += text;
    }
    EXPECT_EQ(post, ReadFileBytes(logs.Path() / "ChannelMapsPost.txt"));
    EXPECT_NE(post.find("adpmap-01-" + kVin + ".csv (continued)"), std::string::npos);

    std::vector<wxString> rows;
    wxString saved;
    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(window.SelectMenuItem(QuillaneFrame::ID_MENUITEM6),
                  ReadPostContents(rows, saved));
    EXPECT_EQ(rows, PostContents::Expected(post, segments));
}

// The keyboard starts on the first map: each Down moves one row, and Space
// toggles the row it is on.
TEST_F(PostContents, TheKeyboardStartsOnTheFirstMap) {
    for (const char* address : {"01", "17", "19"}) {
        logs.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                        fixtures::JoinLines(fixtures::MapFileLines(address, 5)));
    }
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17", "19"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 3 matching files!"));
    std::vector<int> selections;
    WithPostContents(window, [&](wxCheckListBox& list) {
        selections.push_back(list.GetSelection());
        PressKey(WXK_DOWN);
        selections.push_back(list.GetSelection());
        PressKey(WXK_DOWN);
        selections.push_back(list.GetSelection());
        PressKey(WXK_SPACE);
        EXPECT_TRUE(ProcessEventsUntil([&] { return !list.IsChecked(2); }, 5000));
        EXPECT_TRUE(list.IsChecked(0));
        EXPECT_TRUE(list.IsChecked(1));
    });
    EXPECT_EQ(selections, (std::vector<int>{0, 1, 2}));
}

// With the identifiers hidden and two words set, a map left out: no row of
// the window, nor the scan log's line above the list, names the VIN's
// serial or holds a word (the rows are what the platform's list gives screen
// readers as their names); the "Hidden:" line tells the masks of the post;
// the saved file's path stays as it is.
TEST(PostContentsHidden, NoIdentifierOrWordInAnyRowAndWhatWasHidden) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "HideIdentifiers: yes\r\n"
                                          "HideWord: bremen\r\n"
                                          "HideWord: Max Mustermann\r\n"};
    FrameUnderTest window;
    std::vector<std::string> lines = fixtures::MapFileLines("01", 5);
    lines.insert(lines.end(), {"Owner: max mustermann, Bremen", "Town: BREMEN"});
    logs.WriteBytes("adpmap-01-" + kVin + ".csv", fixtures::JoinLines(lines));
    logs.WriteBytes("adpmap-17-" + kVin + "-Bremen.csv",
                    fixtures::JoinLines(fixtures::MapFileLines("17", 5)));
    window.PickLogFile(logs.WriteBytes(
        "scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01", "17"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 2 matching files!"));

    const unsigned leftOut = 1;
    const ShownRows shown = ToggleRowOfPostContents(window, leftOut);
    ASSERT_EQ(shown.texts.size(), 2u);
    EXPECT_EQ(shown.checked, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown.texts[leftOut], "adpmap-17-WVWZZZ1KZAW******-******.csv: left out");
    EXPECT_TRUE(shown.scanLog.StartsWith("AutoScan: WVWZZZ1KZAW******: segment 1, "))
        << shown.scanLog;
    std::vector<wxString> every = shown.texts;
    every.insert(every.end(), {shown.scanLog, shown.total, shown.hidden});
    for (const wxString& text : every) {
        EXPECT_EQ(text.Lower().Find(wxString(kVin).Lower().Right(6)), wxNOT_FOUND) << text;
        EXPECT_EQ(text.Lower().Find("bremen"), wxNOT_FOUND) << text;
        EXPECT_EQ(text.Lower().Find("mustermann"), wxNOT_FOUND) << text;
    }
    // The serial: in the first line, the log's VIN line and the name of the
    // map kept; the plate and the two workshop codes of the log; the words:
    // three places in the map kept (the name of the one left out is not in
    // the post).
    EXPECT_EQ(shown.hidden,
              "Hidden: the VIN's serial in 3 places, 1 license plate, 2 workshop codes, "
              "2 of your words in 3 places");
    EXPECT_EQ(shown.saved, "Saved as " + logs.File("ChannelMapsPost.txt"));
    const std::string post = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    EXPECT_NE(post.find("Owner: ******, ******\r\nTown: ******\r\n"), std::string::npos);
}

// Nothing hidden: no "Hidden:" line.
TEST_F(PostContents, SaysNothingOfHidingWhenNothingIsHidden) {
    logs.WriteBytes("adpmap-01-" + kVin + ".csv",
                    fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    window.PickLogFile(
        logs.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 1 matching files!"));
    ShownRows shown;
    WithPostContents(window, [&](wxCheckListBox& list) { shown = RowsShown(list); });
    EXPECT_EQ(shown.hidden, "");
    EXPECT_TRUE(shown.scanLog.StartsWith("AutoScan: " + kVin + ": ")) << shown.scanLog;
}

TEST_F(PostContents, EscapeClosesIt) {
    const FileAggregator2 noPost;
    PostContentsDialog contents(&window.Frame(), noPost);
    contents.SetName(contents.GetName() + " (driven for real)");
    wxTimer escape;
    int ticks = 0;
    escape.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!contents.IsActive() && ++ticks < 30) {
            contents.Raise();
            return;
        }
        if (ticks < 100) {
            ticks = 100;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        } else if (++ticks > 130) {
            contents.EndModal(wxID_ABORT);
        }
    });
    escape.Start(100);
    EXPECT_EQ(contents.ShowModal(), wxID_CLOSE);
}

}  // namespace
