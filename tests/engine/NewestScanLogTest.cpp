#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <wx/filefn.h>

#include "ScanFixtures.h"
#include "TempFolder.h"
#include "scanlog/NewestScanLog.h"

namespace fs = std::filesystem;

namespace {

class NewestScanLogs : public ::testing::Test {
  protected:
    // A file written `minutesAgo` minutes ago.
    void Write(const std::string& name, const std::string& text, int minutesAgo) const {
        folder.WriteBytes(name, text);
        fs::last_write_time(folder.Path() / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
    }
    std::string Log(const std::string& vin) const {
        return fixtures::JoinLines(fixtures::ScanLogLines(vin, {"01"}));
    }
    wxString Newest() const { return NewestScanLog(folder.Folder()); }

    TempFolder folder;
};

TEST_F(NewestScanLogs, TheLastWrittenLogWithAValidVin) {
    Write("Log-old.txt", Log(fixtures::kVin), 300);
    Write("Log-newer.TXT", Log(fixtures::kOtherVin), 120);
    // Newer still, but no scan log: no VIN, a VIN too short, the tool's own
    // post, a map, and a folder named like a log.
    Write("notes.txt", "shopping list\r\nVIN:\r\n", 60);
    Write("short.txt", "date\r\nVIN: WVW123\r\n", 50);
    Write("ChannelMapsPost.txt", "AutoScan: x\r\n" + Log(fixtures::kVin), 10);
    Write("blockmap-01-" + std::string(fixtures::kVin) + ".csv", "row\r\n", 5);
    fs::create_directory(folder.Path() / "Log-folder.txt");
    EXPECT_EQ(Newest(), folder.File("Log-newer.TXT"));

    Write("Log-newest.txt", Log(fixtures::kVin), 1);
    EXPECT_EQ(Newest(), folder.File("Log-newest.txt"));
}

TEST_F(NewestScanLogs, OfTwoWrittenAtOnceTheFirstByName) {
    const auto when = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* name : {"Log-b.txt", "Log-a.txt", "Log-c.txt"}) {
        folder.WriteBytes(name, Log(fixtures::kVin));
        fs::last_write_time(folder.Path() / name, when);
    }
    EXPECT_EQ(Newest(), folder.File("Log-a.txt"));
}

// A folder of years of logs is listed in chunks whose times are read on
// another thread: every chunk's names must keep their own times.
TEST_F(NewestScanLogs, InAFolderOfThousandsOfLogsEachKeepsItsTime) {
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(100);
    const std::string log = Log(fixtures::kVin);
    constexpr int kLogs = 5000;
    for (int i = 0; i < kLogs; ++i) {
        const std::string name = "Log-" + std::to_string(100000 + i) + ".txt";
        folder.WriteBytes(name, log);
        // The 4321st is the newest; the others are in the order of their numbers.
        fs::last_write_time(folder.Path() / name,
                            start + std::chrono::seconds(i == 4321 ? 2 * kLogs : i));
    }
    Write("channelmapspost.TXT", log, 1);
    fs::create_directory(folder.Path() / "Log-folder.txt");
    EXPECT_EQ(Newest(), folder.File("Log-104321.txt"));
}

TEST_F(NewestScanLogs, NoneInAnEmptyOrMissingFolder) {
    EXPECT_EQ(Newest(), wxString());
    Write("notes.txt", "no vin here\r\n", 1);
    EXPECT_EQ(Newest(), wxString());
    EXPECT_EQ(NewestScanLog(folder.File("missing") + wxFILE_SEP_PATH), wxString());
    EXPECT_EQ(NewestScanLog(wxString()), wxString());
}

}  // namespace
