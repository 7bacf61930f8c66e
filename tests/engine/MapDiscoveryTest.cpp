/*
 * Checks which files of a folder CopyRun::FindMapFiles takes as maps for the addresses of a scan
 * log, and in which order. Maps come address by address as the log lists them, then at most one
 * OBD map; within an address they keep the order of the directory search, which differs between
 * file systems, so the expected lists are built from that same search. Beyond fixed folders, a
 * generated folder and a set of awkward names are compared with the reference functions of
 * ReferenceDiscovery.h. Reading the addresses from the log is tested on its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "CopyRun.h"
#include "ReferenceDiscovery.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "scanlog/MapNameRule.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const std::string kVin = fixtures::kVin;

std::vector<wxString> NamesOf(const std::vector<wxString>& paths) {
    std::vector<wxString> names;
    for (const wxString& path : paths) {
        names.push_back(CopyRun::ExtractFileName(path));
    }
    return names;
}

// The file names of the folder in the order the directory search yields them.
std::vector<wxString> SearchOrder(const wxString& folder) {
    std::vector<wxString> names;
    // The wxFILE flag leaves out directories. wxFindFirstFile and wxFindNextFile share one global
    // search state, so this loop must end before another search begins.
    for (wxString p = wxFindFirstFile(folder, wxFILE); !p.empty(); p = wxFindNextFile()) {
        names.push_back(CopyRun::ExtractFileName(p));
    }
    return names;
}

// The names of `wanted` in search order.
std::vector<wxString> InSearchOrder(const wxString& folder, std::vector<wxString> wanted) {
    // A wanted name that is not in the folder drops out silently, so a misspelt one shortens the
    // expected list instead of raising an error here.
    std::vector<wxString> ordered;
    for (const wxString& name : SearchOrder(folder)) {
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
            ordered.push_back(name);
        }
    }
    return ordered;
}

// One folder that holds, for each rule of the map names, files that meet it and files that just
// miss it. The first shape is marker, address, VIN, as in blockmap-01-VIN; the second is address,
// VIN and an ending, .PLB for measuring values or .PLA for adaptations. GoogleTest builds a new
// fixture for each test, so changes to the folder or the aggregator do not carry over.
class MapDiscovery : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const std::string& name : std::vector<std::string>{
                 "blockmap-01-" + kVin + "-20261215-140211.csv",  // first shape, 01
                 "01-" + kVin + "-CBD.PLB",                       // second shape, 01
                 "adpmap-01-" + kVin + "-20261215.csv",           // adaptation, first shape
                 "01-" + kVin + "-CBD.PLA",                       // adaptation, second shape
                 "blockmap-17-" + kVin + ".csv",                  // address 17
                 "adpmap-17-" + kVin + ".csv",
                 "blockmap-01-" + std::string(fixtures::kOtherVin) + ".csv",  // other car
                 "blockmap-01-wvwzzz1kzaw000123.csv",  // VIN in the wrong case
                 "Blockmap-01-" + kVin + ".csv",       // prefix in the wrong case
                 "blockmap-1a-" + kVin + ".csv",       // address "1A" in the wrong case
                 "blockmap-OBD-" + kVin + ".csv",      // OBD maps: only one is taken
                 "blockmap-OBDII-" + kVin + ".csv", "adpmap-OBD-" + kVin + ".csv",
                 "OBD-" + kVin + ".PLB",      // OBD only in the first shape
                 "blockmap" + kVin + ".PLB",  // no "-" at all
                 "09-" + kVin + ".txt",       // 09 without marker
                 "scan-" + kVin + ".txt",     // a log, not a map
             }) {
            folder.WriteBytes(name, "Address channel map\r\n");
        }
        // Neither of these may be taken: the dot file is hidden, and the directory has a fitting
        // name but is not a file.
        folder.WriteBytes(".blockmap-01-" + kVin + ".csv", "hidden\r\n");
        fs::create_directory(folder.Path() / ("blockmap-01-" + kVin + "-folder.PLB"));
        // Address 01 stands twice on purpose, and 09 and 1A have no map that fits.
        log = folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(
                                                kVin, {"01", "17", "01", "09", "1A"})));
        // Set directly in place of a ReadVin call; FindMapFiles needs the VIN to tell this car's
        // maps from others.
        aggregator.m_vin = kVin;
    }

    // Declared first and so destroyed last: the folder outlives the aggregator that works on its
    // files.
    TempFolder folder;
    wxString log;
    CopyRun aggregator;
};

TEST_F(MapDiscovery, MeasuringValuesTakesBlockMapsByAddressThenOneObdMap) {
    const int found = aggregator.FindMapFiles(log, folder.Folder(), true);

    std::vector<wxString> expected;
    const std::vector<wxString> maps01 =
        InSearchOrder(folder.Folder(),
                      {"blockmap-01-" + kVin + "-20261215-140211.csv", "01-" + kVin + "-CBD.PLB"});
    const std::vector<wxString> obd = InSearchOrder(
        folder.Folder(), {"blockmap-OBD-" + kVin + ".csv", "blockmap-OBDII-" + kVin + ".csv"});
    expected.insert(expected.end(), maps01.begin(), maps01.end());
    expected.push_back("blockmap-17-" + kVin + ".csv");
    expected.insert(expected.end(), maps01.begin(), maps01.end());  // "01" is listed twice
    // Two OBD maps fit, but only the one the search yields first is taken. The whole list is 2 + 1
    // + 2 + 1 = 6 paths.
    expected.push_back(obd.front());

    EXPECT_THAT(NamesOf(aggregator.m_mapFiles), ElementsAreArray(expected));
    EXPECT_EQ(found, static_cast<int>(expected.size()));
    EXPECT_THAT(aggregator.m_addresses, ElementsAre("01", "17", "01", "09", "1A"));
    // The paths are the folder text with the name put straight after it, which is why the folder
    // must end in a separator.
    for (const wxString& path : aggregator.m_mapFiles) {
        EXPECT_EQ(path, folder.Folder() + CopyRun::ExtractFileName(path));
    }
}

TEST_F(MapDiscovery, AdaptationsTakesAdaptationMaps) {
    aggregator.FindMapFiles(log, folder.Folder(), false);
    const std::vector<wxString> maps01 = InSearchOrder(
        folder.Folder(), {"adpmap-01-" + kVin + "-20261215.csv", "01-" + kVin + "-CBD.PLA"});
    std::vector<wxString> expected = maps01;
    // The .PLA and .PLB names differ only in their last letter, so this list also shows that the
    // kinds are not mixed.
    expected.push_back("adpmap-17-" + kVin + ".csv");
    expected.insert(expected.end(), maps01.begin(), maps01.end());
    expected.push_back("adpmap-OBD-" + kVin + ".csv");
    EXPECT_THAT(NamesOf(aggregator.m_mapFiles), ElementsAreArray(expected));
}

TEST_F(MapDiscovery, EachCallStartsAfresh) {
    aggregator.FindMapFiles(log, folder.Folder(), true);
    const wxString noAddresses =
        folder.WriteBytes("empty-scan.txt", "date\r\nVIN: " + kVin + "\r\n");
    // The first call found 6 maps; had they been kept, the list would now hold 7. The OBD map
    // needs no address in the log.
    EXPECT_EQ(aggregator.FindMapFiles(noAddresses, folder.Folder(), true), 1);  // the OBD map only
    EXPECT_THAT(aggregator.m_addresses, IsEmpty());
}

TEST_F(MapDiscovery, FolderWithoutTrailingSeparatorIsAPatternInItsParent) {
    // The search takes the last component as a file-name pattern in the
    // parent folder, so the folder's own maps are not found.
    wxString withoutSeparator = folder.Folder();
    withoutSeparator.RemoveLast();
    EXPECT_EQ(aggregator.FindMapFiles(log, withoutSeparator, true), 0);
}

TEST(MapDiscoveryFolders, EmptyUnlistableOrMissingFoldersFindNothing) {
    TempFolder folder;
    CopyRun aggregator;
    aggregator.m_vin = kVin;
    const wxString log =
        folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    fs::create_directory(folder.Path() / "empty");
    // The log lies in the parent folder and names address 01, so a result of 0 comes from the
    // folder searched and not from a lack of addresses.
    EXPECT_EQ(aggregator.FindMapFiles(log, folder.File("empty") + wxFILE_SEP_PATH, true), 0);
    EXPECT_EQ(aggregator.FindMapFiles(log, folder.File("missing") + wxFILE_SEP_PATH, true), 0);
}

TEST(MapDiscoveryFolders, EmptyFolderDoesNotListTheWorkingFolder) {
    TempFolder folder;
    folder.WriteBytes("blockmap-01-" + kVin + ".csv", "map\r\n");
    const wxString log =
        folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(kVin, {"01"})));
    const wxString previous = wxGetCwd();
    // The working folder now holds a fitting map, so an empty folder name read as the current
    // directory would give 1 instead of 0.
    ASSERT_TRUE(wxSetWorkingDirectory(folder.Folder()));
    CopyRun aggregator;
    aggregator.m_vin = kVin;
    const int found = aggregator.FindMapFiles(log, wxString(), true);
    // Restored before the check, because the working directory belongs to the whole process and
    // later tests would otherwise start in a temporary folder.
    wxSetWorkingDirectory(previous);
    EXPECT_EQ(found, 0);
}

TEST(ReadAddresses, TakesTheSecondWordOfAddressLinesWithoutColons) {
    TempFolder folder;
    const wxString log = folder.WriteBytes("scan.txt",
                                           "Address 04: never read, first line\r\n"
                                           "Address 01: Engine\r\n"
                                           "  \tAddress\t02:\tAuto Trans\r\n"
                                           "Address : lone colon\r\n"
                                           "Address\r\n"
                                           "Address 0:3: colons anywhere\r\n"
                                           "address 05: lower case\r\n"
                                           "Addresses 06: longer word\r\n"
                                           "Part No: Address 07\r\n"
                                           "Address 01: Engine again\n"
                                           "Address 0A:\r");
    // The second word loses all its colons, so a lone colon gives an empty address and 0:3: gives
    // 03. A line that is just the word Address gives an empty one too, and repeats are kept. The
    // first line is skipped, and the key must be the whole first word in this exact case. Blanks
    // before it, tabs, a bare LF and a final CR do no harm.
    EXPECT_THAT(CopyRun::ReadAddresses(log), ElementsAre("01", "02", "", "", "03", "01", "0A"));
    EXPECT_THAT(CopyRun::ReadAddresses(folder.File("missing.txt")), IsEmpty());
}

// A generated folder of many names close to the rule; the single listing
// must give exactly what restarting the search for every address gives.
TEST(MapDiscoveryFolders, MatchesTheRestartingSearchOnAGeneratedFolder) {
    TempFolder folder;
    // The seed is fixed, but uniform_int_distribution may give other values with another standard
    // library. The test does not depend on the names drawn, since the reference searches the same
    // folder.
    std::mt19937 random(20261215);
    const std::vector<std::string> vins = {kVin, fixtures::kOtherVin, "WVWZZZ1KZAW000124"};
    const std::vector<std::string> words = {"blockmap", "adpmap", "01", "02",   "17",      "OBD",
                                            "OBDII",    "",       "1A", "scan", "Blockmap"};
    const std::vector<std::string> endings = {".csv", ".PLB", ".PLA", ".txt", "-", "--"};
    // The list must not be empty, or size() - 1 would wrap around.
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    for (int n = 0; n < 600; ++n) {
        // The running number keeps the names apart, so no file overwrites another. Empty words
        // give doubled or leading dashes, as in blockmap--VIN-5.csv.
        const std::string name = pick(words) + "-" + pick(words) + "-" + pick(vins) + "-" +
                                 std::to_string(n) + pick(endings);
        folder.WriteBytes(name, "x\r\n");
    }
    const wxString log = folder.WriteBytes("scan.txt", fixtures::JoinLines(fixtures::ScanLogLines(
                                                           kVin, {"01", "17", "02", "01", ""})));

    for (const bool measuringValues : {true, false}) {
        CopyRun aggregator;
        aggregator.m_vin = kVin;
        aggregator.FindMapFiles(log, folder.Folder(), measuringValues);
        // The reference gets the addresses that the aggregator has read, so this compares the
        // search alone and not the reading of the log.
        EXPECT_THAT(aggregator.m_mapFiles,
                    ElementsAreArray(ReferenceFindMapFiles(aggregator.m_addresses, kVin,
                                                           folder.Folder(), measuringValues)));
        // Guards against an empty success: two lists with nothing in them would also be equal.
        EXPECT_GT(aggregator.m_mapFiles.size(), 20u);
    }
}

}  // namespace

namespace {

// Names whose dashes lie at the edges: the pieces must be the tokenizer's,
// which starts no piece with dashes alone at the end.
TEST(MapNameRule, CutsNamesAsTheToolkitsTokenizer) {
    // The pairs matter here: in blockmap--01 text follows the dashes, while in blockmap-- nothing
    // does, and the two must be cut differently.
    const std::string names[] = {"blockmap--",
                                 "blockmap-",
                                 "blockmap---",
                                 "blockmap--x",
                                 "blockmap-01-",
                                 "blockmap--01",
                                 "-01",
                                 "01-",
                                 "--",
                                 "-",
                                 "",
                                 "01-x.PLB",
                                 "blockmap-OBD-",
                                 "blockmap-OBD"};
    // The empty address is a real case, since ReadAddresses gives one for a line with a lone
    // colon.
    const std::string addresses[] = {"", "01", "x", "OBD"};
    for (const bool measuringValues : {true, false}) {
        for (const std::string& name : names) {
            // One MapName answers for every address, as a single listing needs; the reference is
            // given the name anew each time.
            const MapName rule(wxString(name), MapKindFor(measuringValues));
            for (const std::string& address : addresses) {
                EXPECT_EQ(
                    rule.IsMapOfAddress(wxString(address)),
                    ReferenceIsMapOfAddress(wxString(name), wxString(address), measuringValues))
                    << "\"" << name << "\" for address \"" << address << "\"";
            }
            // Asked apart from the addresses, because an OBD map is taken without one.
            EXPECT_EQ(rule.IsObdMap(), ReferenceIsObdMap(wxString(name), measuringValues)) << name;
        }
    }
}

}  // namespace
