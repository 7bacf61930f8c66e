// Files that a Windows program wrote in its ANSI code page: without a
// byte-order mark and not UTF-8, they are read in the user's code page.
#include <gtest/gtest.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include <string>

#include "ClipboardTesting.h"
#include "FileAggregator2.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "text/AnsiCodePage.h"
#include "text/TextFileReader.h"

namespace {

const std::string kVin = fixtures::kVin;

// A line of a map as a Windows program of each code page writes it, and the
// same text in UTF-8.
struct CodePageLine {
    int codePage;
    std::string bytes;
    std::string utf8;
};

const CodePageLine kLines[] = {
    {1252,
     "\xD6ltemp 90\xB0"
     "C \x96 Preis \x80"
     "12 \x91ok\x92 \x85 5\x89",
     "Öltemp 90°C – Preis €12 ‘ok’ … 5‰"},
    {1251,
     "\xC4\xE2\xE8\xE3\xE0\xF2\xE5\xEB\xFC: \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 90\xB0"
     "C",
     "Двигатель: температура 90°C"},
    {1250,
     "Silnik: \xB3\xB9"
     "cze \x9C"
     "wiat\xB3"
     "a \xBF\xF3\xB3"
     "te \x96 ok",
     "Silnik: łącze światła żółte – ok"},
    {932,
     "\x83G\x83\x93\x83W\x83\x93\x89\xB7\x93x 90\x81\x8B"
     "C \x81}5",
     "エンジン温度 90°C ±5"},
};

class CodePageText : public ::testing::Test {
  protected:
    void SetUp() override {
        wxString expected;
        if (!wxGetEnv("TOVRISK_EXPECTED_CODE_PAGE", &expected)) {
            FAIL() << "TOVRISK_EXPECTED_CODE_PAGE is not set: run in each locale by "
                      "tests/process/ansi_code_pages.sh";
        }
        ASSERT_EQ(wxString::Format("%d", AnsiCodePage::OfThisUser()), expected);
    }

    // Composes the post of a log and one map of these bytes; returns the
    // post's file.
    std::string ComposeWithMap(const std::string& map) {
        const wxString log = folder.WriteBytes(
            "scan.txt", fixtures::JoinLines({"date", "VIN: " + kVin, "Address 01: Engine"}));
        folder.WriteBytes("adpmap-01-" + kVin + ".csv", map);
        aggregator.ReadVin(log);
        EXPECT_TRUE(aggregator.IsVinValid());
        EXPECT_EQ(aggregator.FindMapFiles(log, folder.Folder(), false), 1);
        aggregator.ComposePost(log, folder.Folder());
        return ReadFileBytes(folder.Path() / "ChannelMapsPost.txt");
    }

    TempFolder folder;
    FileAggregator2 aggregator;
};

// The line of the user's own code page keeps every character, in the post's
// file, on the clipboard and in the settings file; the rest are the same
// text in UTF-8 and in UTF-16 with its byte-order mark, kept in every locale.
TEST_F(CodePageText, DISABLED_KeepsEveryCharacterInThePostTheClipboardAndTheSettings) {
    std::vector<std::pair<std::string, std::string>> lines;  // bytes, UTF-8
    for (const CodePageLine& line : kLines) {
        if (line.codePage == AnsiCodePage::OfThisUser()) {
            lines.emplace_back(line.bytes, line.utf8);
        }
    }
    ASSERT_EQ(lines.size(), 1u) << "no line for this code page";
    lines.emplace_back(kLines[1].utf8, kLines[1].utf8);
    for (const auto& [bytes, utf8] : lines) {
        const std::string post = ComposeWithMap("Kanal;Wert\r\n" + bytes + "\r\n");
        EXPECT_NE(post.find("\r\n" + utf8 + "\r\n"), std::string::npos) << utf8;
        EXPECT_TRUE(ReadClipboardText().Contains("\n" + wxString::FromUTF8(utf8) + "\n")) << utf8;

        wxTextFile settings;
        ASSERT_TRUE(OpenTextFileForReading(
            settings, folder.WriteBytes("tovrisk.txt", "LogDirectory: " + bytes + "\r\n")));
        EXPECT_EQ(settings.GetLine(0), "LogDirectory: " + wxString::FromUTF8(utf8));
    }

    const std::string utf8 = kLines[0].utf8 + " " + kLines[3].utf8;
    const wxScopedCharBuffer utf16 =
        wxMBConvUTF16LE().cWC2MB(wxString::FromUTF8(utf8 + "\r\n").wc_str());
    const std::string post = ComposeWithMap("\xFF\xFE" + std::string(utf16.data(), utf16.length()));
    EXPECT_NE(post.find("\r\n" + utf8 + "\r\n"), std::string::npos);
}

// A log written in Windows-1251 with the controllers' Russian names: its VIN
// and its addresses are found, and its lines reach the post in UTF-8.
TEST_F(CodePageText, DISABLED_LogInTheCodePageKeepsItsVinAndAddresses) {
    const wxString log = folder.WriteBytes(
        "scan.txt", fixtures::JoinLines({"date", "VIN: " + kVin,
                                         "Address 01: \xC4\xE2\xE8\xE3\xE0\xF2\xE5\xEB\xFC",
                                         "Address 17: \xCF\xF0\xE8\xE1\xEE\xF0\xFB"}));
    for (const char* address : {"01", "17"}) {
        folder.WriteBytes(std::string("adpmap-") + address + "-" + kVin + ".csv", "row\r\n");
    }
    aggregator.ReadVin(log);
    ASSERT_TRUE(aggregator.IsVinValid());
    EXPECT_EQ(aggregator.m_vin, kVin);
    EXPECT_EQ(aggregator.FindMapFiles(log, folder.Folder(), false), 2);
    aggregator.ComposePost(log, folder.Folder());
    if (AnsiCodePage::OfThisUser() == 1251) {
        const std::string post = ReadFileBytes(folder.Path() / "ChannelMapsPost.txt");
        EXPECT_NE(post.find("\r\nAddress 01: Двигатель\r\nAddress 17: Приборы\r\n"),
                  std::string::npos);
    }
}

}  // namespace
