/*
 * Checks how the VIN is taken from a scan log and how a file name is cut from a path. ReadVin
 * leaves the word it found in m_vin, and IsVinValid then judges that word, so the two are checked
 * separately. Most logs are short strings written to a temporary folder; the later tests reuse one
 * object for several reads, which shows that a result does not outlive the next read.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "CaseName.h"
#include "CopyRun.h"
#include "ScanFixtures.h"
#include "TempFolder.h"

namespace {

struct VinCase {
    const char* what;
    std::string logText;
    // The word is stored even when it is no valid VIN: "VIN: SHORT" leaves "SHORT" here and false
    // in the flag below.
    wxString expectedVin;
    // Validity is a matter of length: 16 and 18 characters fail, while 17 pass even when they are
    // all punctuation.
    bool valid;
};

std::ostream& operator<<(std::ostream& out, const VinCase& c) {
    return out << c.what;
}

class ReadVinTest : public ::testing::TestWithParam<VinCase> {};

TEST_P(ReadVinTest, TakesTheWordAfterTheFirstMarkerFromLineTwoOn) {
    const VinCase& c = GetParam();
    TempFolder folder;
    CopyRun aggregator;
    aggregator.ReadVin(folder.WriteBytes("scan.txt", c.logText));
    EXPECT_EQ(aggregator.m_vin, c.expectedVin);
    EXPECT_EQ(aggregator.IsVinValid(), c.valid);
}

// Two lines without the marker, so that what a case appends starts on line three, past the first
// line that is never searched.
const std::string kHead = "Tuesday,15,December,2026,14:02:11:48213\r\nDovrel Version: 24.3.1.0\r\n";

// The first marker ends the search whatever follows it. With "VIN:" alone on its line the VIN
// stays empty, although the next line holds a good one. In "xVIN:" with a word glued on, that word
// is skipped and the next one after a blank is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadVinTest,
    ::testing::Values(
        VinCase{"plain", kHead + "VIN: WVWZZZ1KZAW000123   License Plate: HB-TV 482\r\n",
                "WVWZZZ1KZAW000123", true},
        VinCase{"first line is never read", "VIN: WVWZZZ1KZAW000123\r\nno marker here\r\n", "",
                false},
        VinCase{"leading blanks and tabs", kHead + " \t  VIN:\tWVWZZZ1KZAW000123\r\n",
                "WVWZZZ1KZAW000123", true},
        VinCase{"marker glued to text takes the next word",
                kHead + "xVIN:WVWZZZ1KZAW000123 TMBJF73T5B9041287\r\n", "TMBJF73T5B9041287", true},
        VinCase{"marker is case-sensitive", kHead + "Vin: WVWZZZ1KZAW000123\r\n", "", false},
        VinCase{"marker without a word", kHead + "VIN:\r\nVIN: WVWZZZ1KZAW000123\r\n", "", false},
        VinCase{"first marker wins even when invalid",
                kHead + "VIN: SHORT\r\nVIN: WVWZZZ1KZAW000123\r\n", "SHORT", false},
        VinCase{"16 characters", kHead + "VIN: WVWZZZ1KZAW00012\r\n", "WVWZZZ1KZAW00012", false},
        VinCase{"18 characters", kHead + "VIN: WVWZZZ1KZAW0001234\r\n", "WVWZZZ1KZAW0001234",
                false},
        VinCase{"any 17 characters", kHead + "VIN: ?!?!?!?!?!?!?!?!?\r\n", "?!?!?!?!?!?!?!?!?",
                true},
        VinCase{"lone CR line ends", "date\rVIN: WVWZZZ1KZAW000123\r", "WVWZZZ1KZAW000123", true},
        VinCase{"empty file", "", "", false}),
    NameByWhat());

TEST(ReadVin, ForgetsTheVinOfAnEarlierLog) {
    TempFolder folder;
    CopyRun aggregator;
    aggregator.ReadVin(folder.WriteBytes(
        "good.txt", fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kVin, {"01"}))));
    // Without a valid VIN at this point, the checks after the second read would prove nothing.
    ASSERT_TRUE(aggregator.IsVinValid());

    aggregator.ReadVin(folder.WriteBytes("novin.txt", kHead + "Address 01: Engine\r\n"));
    EXPECT_TRUE(aggregator.m_vin.empty());
    EXPECT_FALSE(aggregator.IsVinValid());
}

TEST(ReadVin, MissingFileOrEmptyPathGivesNoVin) {
    TempFolder folder;
    CopyRun aggregator;
    aggregator.ReadVin(folder.File("does-not-exist.txt"));
    EXPECT_FALSE(aggregator.IsVinValid());
    aggregator.ReadVin(wxString());
    EXPECT_FALSE(aggregator.IsVinValid());
    aggregator.ReadVin(folder.Folder());  // a folder, not a file
    EXPECT_FALSE(aggregator.IsVinValid());
}

// In UTF-16 a NUL stands between the letters of the marker, so it is found only if the log is
// decoded before the search.
TEST(ReadVin, ReadsAUtf16Log) {
    TempFolder folder;
    CopyRun aggregator;
    const std::string text = fixtures::JoinLines(fixtures::ScanLogLines(fixtures::kVin, {"01"}));
    aggregator.ReadVin(folder.WriteBytes("utf16.txt", fixtures::Utf16LeWithBom(text)));
    EXPECT_EQ(aggregator.m_vin, fixtures::kVin);
}

// Only what follows the first separator counts, and of that the last component that is not empty.
// "a/b/" gives "b", but "folder/" has nothing after its separator, and a bare name has none at
// all, so both give an empty string.
TEST(ExtractFileName, IsTheLastComponentAfterTheFirstSeparator) {
    const wxString sep(wxFILE_SEP_PATH);
    const struct {
        wxString path;
        wxString expected;
    } cases[] = {
        {"logs" + sep + "blockmap-01-X.csv", "blockmap-01-X.csv"},
        {sep + "home" + sep + "me" + sep + "logs" + sep + "01-X.PLB", "01-X.PLB"},
        {"logs" + sep + sep + "name.txt", "name.txt"},
        {"no-separator.txt", ""},
        {"folder" + sep, ""},
        {"a" + sep + "b" + sep, "b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CopyRun::ExtractFileName(c.path), c.expected) << c.path;
    }
}

}  // namespace
