#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/debug.h>

#include <filesystem>

#ifdef __WINDOWS__
#include <windows.h>
#endif

#include "ClipboardTesting.h"
#include "FileAggregator2.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

#ifdef __WINDOWS__
// What other Windows programs paste: the system's own Unicode text format.
std::wstring RawWindowsClipboardText() {
    std::wstring text;
    if (!::OpenClipboard(nullptr)) {
        return L"<clipboard could not be opened>";
    }
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

#endif

// A post of three maps divided by a limit of 1000 characters into several
// segments, composed as a press composes it.
class ClipboardTransfer : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string kVin = fixtures::kVin;
        std::string map;
        for (int n = 0; n < 30; ++n) {
            map += "row " + std::to_string(n) + ";Öl 90°C – ok;Двигатель 🚗\r\n";
        }
        for (const char* address : {"01", "02", "03"}) {
            aggregator.m_mapFiles.push_back(
                folder.WriteBytes(std::string("blockmap-") + address + "-" + kVin + ".csv", map));
        }
        aggregator.m_vin = kVin;
        const wxString log = folder.WriteBytes("scan.txt", "VIN: " + kVin + "\r\n");
        aggregator.ComposePost(log, folder.Folder(),
                               PostStyle{*PostLimit::Characters(1000), PostFormat::kBbcode, {}});
        ASSERT_GE(aggregator.m_segments.size(), 3u);
    }
    TempFolder folder;
    FileAggregator2 aggregator;
};

// Every letter arrives, of two, three and four bytes (two UTF-16 units on
// Windows), and each line ends with a line feed.
TEST_F(ClipboardTransfer, PutsTheChosenSegmentOnTheClipboard) {
    for (const int n : {1, 0, 0, 2}) {
        EXPECT_EQ(aggregator.CopySegment(n), aggregator.m_segmentLineCounts[n]) << n;
        EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(n)) << n;
    }
    EXPECT_TRUE(ReadClipboardText().Contains(wxString::FromUTF8("Öl 90°C – ok;Двигатель 🚗\n")));
    EXPECT_FALSE(ReadClipboardText().Contains("\r"));
}

TEST_F(ClipboardTransfer, IndexOutsideTheSegmentsCopiesNothing) {
    aggregator.CopySegment(1);
    EXPECT_EQ(aggregator.CopySegment(static_cast<int>(aggregator.m_segments.size())), 0);
    EXPECT_EQ(aggregator.CopySegment(-1), 0);
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(1));
}

TEST_F(ClipboardTransfer, ReportsAClipboardThatCannotBeOpened) {
    aggregator.CopySegment(1);
    int result = 0;
    {
        ClipboardHeldElsewhere busy;
        result = aggregator.CopySegment(0);
    }

    EXPECT_EQ(result, FileAggregator2::kClipboardUnavailable);
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(1));
}

// A post of 10 MB in one segment (one map of 10,000 long lines, letters of
// two, three and four bytes among them), composed, saved and copied as a
// press does: what a program pastes is the file, byte for byte.
TEST(ClipboardTransferOfALongPost, HandsOverTheSavedFileByteForByte) {
    TempFolder folder;
    const std::string kVin = fixtures::kVin;
    std::string map;
    const std::string padding(980, 'x');
    for (int n = 0; n < 10000; ++n) {
        map += "Öl 90°C – 🚗 row " + std::to_string(n) + " " + padding + "\r\n";
    }
    FileAggregator2 aggregator;
    aggregator.m_vin = kVin;
    aggregator.m_mapFiles = {folder.WriteBytes("blockmap-01-" + kVin + ".csv", map)};
    const wxString log = folder.WriteBytes("scan.txt", "VIN: " + kVin + "\r\nAddress 01:\r\n");

    ASSERT_EQ(aggregator.ComposePost(log, folder.Folder()), 10010);
    ASSERT_EQ(aggregator.m_segments.size(), 1U);
    const std::string saved = ReadFileBytes(folder.Path() / "ChannelMapsPost.txt");
    ASSERT_GT(saved.size(), 10000000U);

    const wxString pasted = ReadClipboardText();
    EXPECT_TRUE(AsSavedPost(pasted) == saved) << "the clipboard differs from the file";
#ifdef __WINDOWS__
    EXPECT_TRUE(RawWindowsClipboardText() == wxString::FromUTF8(saved).ToStdWstring())
        << "Windows' own text differs from the file";
#endif
}

// A press whose post file cannot be written (a folder stands in its place)
// still puts its first segment on the clipboard.
TEST(ClipboardTransferOfAPost, CopiesTheFirstSegmentWhenThePostFileCannotBeWritten) {
    TempFolder folder;
    const std::string kVin = fixtures::kVin;
    FileAggregator2 aggregator;
    aggregator.m_vin = kVin;
    aggregator.m_mapFiles = {folder.WriteBytes("blockmap-01-" + kVin + ".csv", "row\r\n")};
    const wxString log = folder.WriteBytes("scan.txt", "VIN: " + kVin + "\r\n");
    std::filesystem::create_directory(folder.Path() / "ChannelMapsPost.txt");

    ASSERT_EQ(aggregator.ComposePost(log, folder.Folder()), 10);
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
}

#ifdef __WINDOWS__
TEST_F(ClipboardTransfer, WindowsClipboardHoldsCarriageReturnLineFeeds) {
    aggregator.CopySegment(0);
    EXPECT_EQ(RawWindowsClipboardText(),
              wxString::FromUTF8(aggregator.SegmentBytes(0)).ToStdWstring());
}
#endif

}  // namespace
