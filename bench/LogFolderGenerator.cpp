/*
 * Fills a folder on disk with made-up scan logs and channel maps. The free functions build texts
 * and file names; the Make methods combine them for the car with kVin, two of them add files of
 * other cars, and each returns the path of the car's log. The methods share just the folder path
 * and keep no record of what was written, so a second call adds to the files already there and
 * replaces those of the same name. AddNewerTextFilesWithoutVin dates its files from the moment of
 * its call, so it belongs after a Make method.
 */
#include "LogFolderGenerator.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Two upper-case hexadecimal digits, the form used in both logs and map names: 10 gives "0A", 64
// gives "40".
std::string Address(int n) {
    std::ostringstream out;
    out.width(2);
    out.fill('0');
    out << std::hex << std::uppercase << n;
    return out.str();
}

// Six fixed characters and eleven drawn ones give the 17 of kVin. A draw that hits kVin is
// repeated with the generator already advanced, so no other car's file is taken for the car's own.
std::string OtherVin(std::mt19937& random) {
    static const char letters[] = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
    std::string vin = "WVWZZZ";
    for (int n = 0; n < 11; ++n) {
        vin += letters[random() % (sizeof(letters) - 1)];
    }
    return vin == LogFolderGenerator::kVin ? OtherVin(random) : vin;
}

// A channel map of `lines` lines. `wordsFrom` counts the rows of the maps
// written before it in the same folder, so that the words to hide stand once
// every kRowsPerWord rows of them all; a map of other cars passes -1 and
// holds none.
std::string MapText(const std::string& address, int lines, long wordsFrom = -1) {
    constexpr int kRows = LogFolderGenerator::kRowsPerWord;
    // 4000 / 3 gives steps of 1333, and a word stands in the middle of each: at 666, 1999 and 3332
    // of every 4000 rows.
    constexpr int kStep = kRows / LogFolderGenerator::kWordsInMaps;
    std::string text =
        "Address " + address + " channel map\r\nGroup;Field 1;Field 2;Field 3;Field 4\r\n";
    // Rows start at 2 because the two heading lines count as rows 0 and 1; three lines thus mean a
    // single row.
    for (int row = 2; row < lines; ++row) {
        text += std::to_string(row) + ";" + std::to_string(800 + row % 97) + " /min;" +
                std::to_string(20 + row % 60) + ".0 C;" + std::to_string(row % 13) + ".2 ms;";
        const long at = wordsFrom < 0 ? -1 : (wordsFrom + row) % kRows;
        // The last test keeps the index inside the words in use: the division leaves a remainder,
        // so 3999 / 1333 is already 3.
        if (at >= 0 && at % kStep == kStep / 2 && at / kStep < LogFolderGenerator::kWordsInMaps) {
            text += std::string("Note: ") + LogFolderGenerator::kWordsToHide[at / kStep] + "\r\n";
        } else {
            text += "Part Throttle\r\n";
        }
    }
    return text;
}

// A scan log of at least `lines` lines: its head with the VIN line, then a
// block for each controller ending in its "Shop #:" line, as Dovrel writes
// them, then lines of part numbers up to `lines`.
std::string ScanLogText(const std::string& vin, int addresses, int lines) {
    std::string text =
        "Tuesday,15,December,2026,14:02:11:48213\r\n"
        "Dovrel Version: 24.3.1.0  (x64)   Data version: 20261104 DS371.0\r\n"
        "VIN: " +
        vin + "   License Plate: HB-TV 482\r\n";
    // The head is three lines and each block four, so 2 addresses make 11 lines; a request for 8
    // then adds no filler and cuts nothing.
    int written = 3;
    for (int n = 1; n <= addresses; ++n) {
        text += "Address " + Address(n) + ": Controller " + Address(n) +
                "       Labels: 03L-906-022-CBD.clb\r\n"
                "   Part No SW: 03L 906 022 LQ    HW: 03L 906 022 G\r\n"
                "   Coding: 0250072\r\n"
                "   Shop #: WSC " +
                std::to_string(31000 + n) + " 123 " + std::to_string(52000 + n) + "\r\n";
        written += 4;
    }
    while (written < lines) {
        text += "   Part No SW: 03L 906 022 LQ    HW: 03L 906 022 G   Coding: 0250072\r\n";
        ++written;
    }
    return text;
}

// A map file name of one of the four shapes: block map or adaptation map,
// each with the prefix word first or with the extension marker.
std::string MapFileName(int shape, const std::string& address, const std::string& vin,
                        const std::string& stamp) {
    // Shapes 0 and 1 are block maps, 2 and 3 adaptation maps. The stamp brings its own leading
    // dash, and the address must stay a dash-separated piece of its own, as MapName compares whole
    // pieces.
    switch (shape) {
        case 0:
            return "blockmap-" + address + "-" + vin + stamp + ".csv";
        case 1:
            return address + "-" + vin + stamp + ".PLB";
        case 2:
            return "adpmap-" + address + "-" + vin + stamp + ".csv";
        default:
            return address + "-" + vin + stamp + ".PLA";
    }
}

}  // namespace

LogFolderGenerator::LogFolderGenerator() {
    // A random number in the name keeps runs apart, so one object's clean-up does not remove
    // another's folder.
    std::random_device seed;
    m_folder = fs::temp_directory_path() / ("tovrisk-bench-" + std::to_string(seed()));
    fs::create_directories(m_folder);
}

LogFolderGenerator::LogFolderGenerator(fs::path folder)
    : m_folder(std::move(folder)), m_keep(true) {
    fs::create_directories(m_folder);
}

LogFolderGenerator::~LogFolderGenerator() {
    if (m_keep) {
        return;
    }
    // With an error code remove_all reports a file system failure there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

// The folder listing takes a path without a trailing separator as a name pattern inside the parent
// folder.
std::string LogFolderGenerator::FolderWithSeparator() const {
    return m_folder.string() + static_cast<char>(fs::path::preferred_separator);
}

void LogFolderGenerator::Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps CR LF as written; text mode on Windows would make it CR CR LF. The stream
    // closes at the end of this statement, so a file time set afterwards stays.
    std::ofstream(m_folder / name, std::ios::binary) << text;
}

void LogFolderGenerator::WriteOtherCars(int from, int total, int shapes,
                                        const std::string& map) const {
    // The fixed seed gives the same VINs and addresses on every run, which keeps measurements
    // comparable.
    std::mt19937 random(1215);
    for (int n = from; n < total; ++n) {
        const std::string other = OtherVin(random);
        const std::string address = Address(1 + static_cast<int>(random() % 64));
        const std::string stamp = "-2025" + std::to_string(100000 + n);
        // Every fifth file is a log. With `shapes` 5 this branch also takes the remainder 4, so
        // the map names still get shapes 0 to 3.
        if (n % 5 == 4) {
            Write("Log-" + other + stamp + "-148210km.txt", ScanLogText(other, 2, 8));
        } else {
            Write(MapFileName(n % shapes, address, other, stamp), map);
        }
    }
}

std::string LogFolderGenerator::MakeDiscoveryFolder(int total, int ofTheCar, int addresses,
                                                    int mapLines) {
    const std::string vin = kVin;
    const std::string map = MapText("01", mapLines);
    for (int n = 0; n < ofTheCar; ++n) {
        // `addresses` must not be 0 when the car has maps, as it is the divisor here.
        Write(MapFileName(n % 4, Address(1 + n % addresses), vin,
                          "-2026" + std::to_string(100000 + n)),
              map);
    }
    Write("blockmap-OBD-" + vin + ".csv", map);
    // The car's maps, the OBD map and the scan log make ofTheCar + 2 files, so numbering from
    // there brings the folder to `total`; a smaller total adds no other cars.
    WriteOtherCars(ofTheCar + 2, total, 5, map);
    const std::string log = "Log-" + vin + "-148210km-92094mi.txt";
    Write(log, ScanLogText(vin, addresses, addresses + 20));
    return (m_folder / log).string();
}

std::string LogFolderGenerator::MakeCompositionFolder(int logLines, int maps, int mapLines) {
    const std::string vin = kVin;
    for (int n = 1; n <= maps; ++n) {
        // The offset carries the word positions on from map to map: with 5000 lines each, map 2
        // starts at 5000, which is 1000 within the cycle, and its first word is the second one, at
        // row 999.
        Write("blockmap-" + Address(n) + "-" + vin + "-20261215.csv",
              MapText(Address(n), mapLines, static_cast<long>(n - 1) * mapLines));
    }
    const std::string log = "Log-" + vin + "-148210km-92094mi.txt";
    Write(log, ScanLogText(vin, maps, logLines));
    return (m_folder / log).string();
}

std::string LogFolderGenerator::MakePressFolder(int total, int addresses, int logLines,
                                                int mapLines) {
    const std::string vin = kVin;
    const std::string small = MapText("01", 3);
    int written = 0;
    for (int n = 1; n <= addresses; ++n) {
        // n % 2 alternates the two block map shapes, and 2 + n % 2 below the two adaptation
        // shapes. The small maps hold no words and leave the row count alone.
        Write(MapFileName(n % 2, Address(n), vin, "-20261215"),
              MapText(Address(n), mapLines, static_cast<long>(n - 1) * mapLines));
        Write(MapFileName(2 + n % 2, Address(n), vin, "-20261215"), small);
        written += 2;
    }
    const std::string log = "Log-" + vin + "-148210km-92094mi.txt";
    Write(log, ScanLogText(vin, addresses, logLines));
    ++written;
    // For 10 addresses `written` is 21 here: 20 maps and the log.
    WriteOtherCars(written, total, 4, small);
    return (m_folder / log).string();
}

void LogFolderGenerator::AddNewerTextFilesWithoutVin() const {
    const std::pair<const char*, const char*> files[kTextFilesWithoutVin] = {
        {"Workshop-notes.txt", "Customer: stalls when cold\r\nVIN: ask at pick-up\r\n"},
        {"Log-cut-short.txt", "Tuesday,15,December,2026,14:09:51:10422\r\n"},
        {"Log-damaged-VIN.txt",
         "Tuesday,15,December,2026,14:10:02:77310\r\nDovrel Version: 24.3.1.0  (x64)\r\n"
         "VIN: WVWZZZ1KZ   License Plate: HB-TV 482\r\n"},
    };
    const auto now = fs::file_time_type::clock::now();
    int minutes = 0;
    for (const auto& [name, text] : files) {
        Write(name, text);
        // The time is set after the write, which would reset it. The steps of one minute fix the
        // order, with the damaged VIN newest.
        fs::last_write_time(m_folder / name, now + std::chrono::minutes(++minutes));
    }
}
