// File > Copy Next Segment with a real Ctrl+N: the segments of a divided post
// one after the other, each equal to its part of the post file.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "ClipboardTesting.h"
#include "FrameTesting.h"
#include "QuillaneFrame.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

const std::string kVin = fixtures::kVin;

// Answers one message box, keeping its caption and text.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage> {
  public:
    RecordMessage(wxString& caption, wxString& text) : m_caption(caption), m_text(text) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        m_caption = dialog->GetCaption();
        m_text = dialog->GetMessage();
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "a message box"; }

  private:
    wxString& m_caption;
    wxString& m_text;
};

int LineFeeds(const wxString& text) {
    return static_cast<int>(text.Freq('\n'));
}

// Two maps of 120 rows, divided at 2000 characters into several segments.
class CopyNextSegment : public ::testing::Test {
  protected:
    CopyNextSegment() {
        for (const char* address : {"01", "17"}) {
            logs.WriteBytes("adpmap-" + std::string(address) + "-" + kVin + ".csv",
                            fixtures::JoinLines(fixtures::MapFileLines(address, 120)));
        }
    }
    bool NextIsEnabled() const {
        return window.Frame().GetMenuBar()->IsEnabled(QuillaneFrame::ID_MENUITEM7);
    }
    // Ctrl+N where it does nothing: a box would fail the test, as every
    // dialog that a test does not expect does.
    static void PressCtrlNExpectingNothing() { PressKey('N', wxMOD_CONTROL); }
    wxString WriteLog(const std::string& name, const std::vector<std::string>& addresses) const {
        return logs.WriteBytes(name, fixtures::JoinLines(fixtures::ScanLogLines(kVin, addresses)));
    }

    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder()) +
                                          "PostLimit: 2000 characters\r\n"};
    FrameUnderTest window;
};

TEST_F(CopyNextSegment, CopiesEachSegmentInTurnToTheLastAndStops) {
    ASSERT_TRUE(window.TakeKeyboardFocus());
    EXPECT_FALSE(NextIsEnabled()) << "no post yet";
    PressCtrlNExpectingNothing();

    window.PickLogFile(WriteLog("scan.txt", {"01", "17"}));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    const std::string post = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    const int segments = static_cast<int>(window.SegmentSelector()->GetCount());
    ASSERT_GE(segments, 3);
    std::string copied = AsSavedPost(ReadClipboardText());
    EXPECT_TRUE(NextIsEnabled());

    for (int segment = 2; segment <= segments; ++segment) {
        ASSERT_TRUE(window.TakeKeyboardFocus());
        wxString caption;
        wxString text;
        wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL), RecordMessage(caption, text));
        const wxString clipboard = ReadClipboardText();
        // The clipboard holds the part of the post file after those before.
        const std::string segmentBytes = AsSavedPost(clipboard);
        EXPECT_EQ(post.substr(copied.size(), segmentBytes.size()), segmentBytes)
            << "segment " << segment;
        copied += segmentBytes;
        EXPECT_EQ(window.SegmentSelector()->GetSelection(), segment - 1);
        EXPECT_EQ(caption, "Copy Successful");
        const wxString expected =
            segment < segments
                ? wxString::Format("Copied segment %d of %d.\n%d Lines copied!", segment, segments,
                                   LineFeeds(clipboard))
                : wxString::Format("Copied segment %d of %d, the last one.\n%d Lines copied!",
                                   segments, segments, LineFeeds(clipboard));
        EXPECT_EQ(text, expected);
        EXPECT_EQ(NextIsEnabled(), segment < segments);
    }
    EXPECT_EQ(copied, post) << "the segments in turn are the whole post";

    // After the last one: nothing, until a segment before it is copied again.
    ASSERT_TRUE(window.TakeKeyboardFocus());
    PressCtrlNExpectingNothing();
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), segments - 1);
    window.SegmentSelector()->SetSelection(0);
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Successfully copied from segment: 1."));
    EXPECT_TRUE(NextIsEnabled());
    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL),
                  ExpectMessageHolding(wxString::Format("Copied segment 2 of %d.\n", segments)));
}

// Where "Copy!" would compose anew, Ctrl+N does what "Copy!" does: another
// log in the field is composed, and its first segment copied.
TEST_F(CopyNextSegment, ComposesAnotherLogInTheFieldAsCopyDoes) {
    window.PickLogFile(WriteLog("scan.txt", {"01", "17"}));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("divided"),
                  ExpectMessageHolding("segment: 1."));
    ASSERT_TRUE(NextIsEnabled());

    window.PickLogFile(WriteLog("scan-17.txt", {"17"}));
    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(
        PressKey('N', wxMOD_CONTROL), ExpectMessageHolding("divided"),
        ExpectMessageHolding("Found 1 matching files!\nSuccessfully copied from segment: 1."));
    const std::string post = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    EXPECT_EQ(post.find("adpmap-01-"), std::string::npos);
    const std::string first = AsSavedPost(ReadClipboardText());
    EXPECT_EQ(post.substr(0, first.size()), first);
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 0);
}

// A segment counts as copied only once the clipboard took it: after a press
// whose copy the clipboard refused, Ctrl+N copies segment 1; after a refused
// Ctrl+N, the next one copies the same segment again.
TEST_F(CopyNextSegment, CopiesTheSegmentThatTheClipboardRefused) {
    const wxString failed = "Copy Failed! - Error";
    const wxString unavailable = "Could not open the clipboard. Nothing was copied.";
    window.PickLogFile(WriteLog("scan.txt", {"01", "17"}));
    {
        ClipboardHeldElsewhere busy;
        wxTEST_DIALOG(window.PressCopy(), ExpectMessageBox(failed, unavailable));
    }
    const std::string post = ReadFileBytes(logs.Path() / "ChannelMapsPost.txt");
    const int segments = static_cast<int>(window.SegmentSelector()->GetCount());
    ASSERT_GE(segments, 3);
    ASSERT_TRUE(NextIsEnabled());

    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL),
                  ExpectMessageHolding(wxString::Format("Copied segment 1 of %d.\n", segments)));
    const std::string first = AsSavedPost(ReadClipboardText());
    EXPECT_EQ(post.substr(0, first.size()), first);
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 0);

    {
        ClipboardHeldElsewhere busy;
        ASSERT_TRUE(window.TakeKeyboardFocus());
        wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL), ExpectMessageBox(failed, unavailable));
    }
    EXPECT_EQ(AsSavedPost(ReadClipboardText()), first) << "the refused copy left the clipboard";
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 0);
    EXPECT_TRUE(NextIsEnabled());

    ASSERT_TRUE(window.TakeKeyboardFocus());
    wxTEST_DIALOG(PressKey('N', wxMOD_CONTROL),
                  ExpectMessageHolding(wxString::Format("Copied segment 2 of %d.\n", segments)));
    const std::string second = AsSavedPost(ReadClipboardText());
    EXPECT_EQ(post.substr(first.size(), second.size()), second);
    EXPECT_EQ(window.SegmentSelector()->GetSelection(), 1);
}

// A post in one segment has no next one.
TEST(CopyNextSegmentOfAnUndividedPost, IsDisabledAndCtrlNDoesNothing) {
    TempFolder logs;
    SettingsFileBesideExecutable settings{SettingsLineFor(logs.Folder())};
    FrameUnderTest window;
    logs.WriteBytes("adpmap-01-" + kVin + ".csv",
                    fixtures::JoinLines(fixtures::MapFileLines("01", 5)));
    window.PickLogFile(
        logs.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"}))));
    wxTEST_DIALOG(window.PressCopy(), ExpectMessageHolding("Found 1 matching files!\n "));
    EXPECT_FALSE(window.Frame().GetMenuBar()->IsEnabled(QuillaneFrame::ID_MENUITEM7));
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject("elsewhere"));
        wxTheClipboard->Close();
    }
    ASSERT_TRUE(window.TakeKeyboardFocus());
    PressKey('N', wxMOD_CONTROL);  // a box would fail the test
    EXPECT_EQ(ReadClipboardText(), "elsewhere");
}

}  // namespace
