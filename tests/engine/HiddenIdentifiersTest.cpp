/*
 * Checks how a car's VIN and licence plate are masked, first on single strings and then in a
 * composed post. Fixed cases state the expected text for HideInScanLog and HideVin, and random
 * texts compare HideVin with a slow reference search. The last test takes a log and a map file
 * through ReadVin, FindMapFiles and ComposePost, in that order, and reads back both the post file
 * and its first segment.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "CopyRun.h"
#include "TempFolder.h"
#include "post/HiddenIdentifiers.h"

namespace {

// Seventeen characters: the first eleven stay readable and the last six are masked. The reference
// search compares upper-cased text with it, so its letters must be capitals.
const std::string kVin = "WVWZZZ1KZAW000123";

TEST(HiddenIdentifiers, TheSerialWhereverTheVinStandsAndThePlates) {
    const HiddenIdentifiers hidden(kVin);
    // A serial's mask is as long as the serial, but a plate's is six asterisks whatever its
    // length: "HB-TV 482" and "X 1" both become "******". A plate field that is empty or blank
    // gets no mask.
    const struct {
        const char* log;
        const char* shown;
    } cases[] = {
        {"VIN: WVWZZZ1KZAW000123   License Plate: HB-TV 482\r\n",
         "VIN: WVWZZZ1KZAW******   License Plate: ******\r\n"},
        {"License Plate:   HB-TV 482   \r\n", "License Plate:   ******   \r\n"},  // blanks kept
        {"License Plate:\r\nLicense Plate:   \r\n", "License Plate:\r\nLicense Plate:   \r\n"},
        {"a License Plate: X 1\r\nb License Plate: Y 2\r\n",
         "a License Plate: ******\r\nb License Plate: ******\r\n"},
        {"license plate: X 1\r\n", "license plate: X 1\r\n"},  // the key as Dovrel writes it
        {"vin wvwzzz1kzaw000123 and WvWzZz1KzAw000123\r\n",
         "vin wvwzzz1kzaw****** and WvWzZz1KzAw******\r\n"},
        {"XWVWZZZ1KZAW000123Y\r\n", "XWVWZZZ1KZAW******Y\r\n"},  // inside another word
        {"WVWZZZ1KZAW00012 WVWZZZ1KZAW000124\r\n", "WVWZZZ1KZAW00012 WVWZZZ1KZAW000124\r\n"},
        {"no line end: WVWZZZ1KZAW000123", "no line end: WVWZZZ1KZAW******"},
        {"WVWZZZ1KZAW000123WVWZZZ1KZAW000123\r\n", "WVWZZZ1KZAW******WVWZZZ1KZAW******\r\n"},
        {"WWVWZZZ1KZAW000123 WVWZZZ1KZAW0001233\r\n", "WWVWZZZ1KZAW****** WVWZZZ1KZAW******3\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hidden.HideInScanLog(c.log), c.shown) << c.log;
    }
    std::string name = "blockmap-01-wvwzzz1kzaw000123.csv";
    hidden.HideVin(name);
    EXPECT_EQ(name, "blockmap-01-wvwzzz1kzaw******.csv");
    // A VIN of another length hides nothing.
    std::string text = "WVWZZZ1KZAW00012";
    // The text equals the VIN given, so only the length rule, sixteen characters here, keeps it
    // unmasked.
    HiddenIdentifiers("WVWZZZ1KZAW00012").HideVin(text);
    EXPECT_EQ(text, "WVWZZZ1KZAW00012");
}

// The VIN hidden the plain way: at each place from the left, in any letter
// case, the search going on after a VIN found.
std::string HiddenThePlainWay(std::string text) {
    // The sum on the left keeps a text shorter than the VIN from wrapping the unsigned size; such
    // a text comes back unchanged.
    for (std::size_t at = 0; at + kVin.size() <= text.size();) {
        bool same = true;
        for (std::size_t n = 0; n < kVin.size() && same; ++n) {
            // The cast matters for bytes above 127, such as those of "\xC3\xA9": toupper is
            // undefined for negative values other than EOF.
            same = std::toupper(static_cast<unsigned char>(text[at + n])) == kVin[n];
        }
        if (same) {
            text.replace(at + 11, 6, "******");
            // The mask has the serial's length, so this lands just behind the VIN: of two VINs end
            // to end, the second is found at 17.
            at += kVin.size();
        } else {
            ++at;
        }
    }
    return text;
}

// Long texts of VINs at every place of the sixteen-byte steps, in mixed
// case, among look-alikes that share their first and last characters.
TEST(HiddenIdentifiers, LongTextsHideAsThePlainWay) {
    // Pieces also join into VINs: "WVWZZZ1KZAW00012" followed by "3" is a whole one.
    const char* pieces[] = {"WVWZZZ1KZAW000123",
                            "wvwzzz1kzaw000123",
                            "WVWZZZ1KZAX000123",
                            "W3",
                            "WVWZZZ1KZAW00012",
                            "3",
                            "w",
                            "0001",
                            "\r\n",
                            " ",
                            "\xC3\xA9"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // The least length runs from 40 to 239, and the last piece may overshoot it by up to 16.
        while (text.size() < 40 + static_cast<std::size_t>(round % 200)) {
            text += pieces[random() % (sizeof pieces / sizeof *pieces)];
        }
        std::string hidden = text;
        HiddenIdentifiers(kVin).HideVin(hidden);
        ASSERT_EQ(hidden, HiddenThePlainWay(text)) << text;
    }
}

TEST(HiddenIdentifiers, ThePostShowsNoSerialNorPlateAndTheRealVinStillFindsTheMaps) {
    const TempFolder folder;
    const wxString log = folder.WriteBytes(
        "scan.txt",
        "Tuesday,15,December,2026\r\nVIN: " + kVin +
            "   License Plate: HB-TV 482\r\nAddress 01: Engine  (wvwzzz1kzaw000123)\r\n");
    folder.WriteBytes("blockmap-01-" + kVin + ".csv", "Car " + kVin + ";820 /min\r\n");
    // Hiding is passed to ComposePost alone, so the map must be found by its real name in both
    // passes. The pass without hiding proves that the serial does reach the post.
    for (const bool hide : {false, true}) {
        CopyRun aggregator;
        aggregator.ReadVin(log);
        ASSERT_EQ(aggregator.FindMapFiles(log, folder.Folder(), true), 1);
        const int lines = aggregator.ComposePost(
            log, folder.Folder(),
            PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{hide}});
        const std::string post = ReadFileBytes(folder.Path() / "ChannelMapsPost.txt");
        const std::string segment = aggregator.SegmentText(0).utf8_string();
        if (!hide) {
            EXPECT_NE(post.find("000123"), std::string::npos);
            continue;
        }
        EXPECT_EQ(post,
                  "AutoScan: WVWZZZ1KZAW******\r\n[CODE]\r\nTuesday,15,December,2026\r\n"
                  "VIN: WVWZZZ1KZAW******   License Plate: ******\r\n"
                  "Address 01: Engine  (wvwzzz1kzaw******)\r\n\r\n[/CODE]\r\n"
                  "blockmap-01-WVWZZZ1KZAW******.csv\r\n[CODE]\r\nCar WVWZZZ1KZAW******;820 "
                  "/min\r\n\r\n[/CODE]\r\n");
        // Six lines are the log's block up to its "[/CODE]" less the name line, which makes seven;
        // the map's block adds five.
        EXPECT_EQ(lines, 12);
        for (const char* secret : {"000123", "HB-TV", "482"}) {
            EXPECT_EQ(post.find(secret), std::string::npos) << secret;
            EXPECT_EQ(segment.find(secret), std::string::npos) << secret;
        }
    }
}

}  // namespace
