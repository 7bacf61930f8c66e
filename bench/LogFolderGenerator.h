#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// Builds large, realistic Dovrel log folders for the benchmarks, in a fresh
// temporary folder that is removed with the object.
class LogFolderGenerator {
  public:
    LogFolderGenerator();
    // Builds in `folder`, made when missing, and keeps it: for measurements
    // across processes.
    explicit LogFolderGenerator(std::filesystem::path folder);
    ~LogFolderGenerator();
    LogFolderGenerator(const LogFolderGenerator&) = delete;
    LogFolderGenerator& operator=(const LogFolderGenerator&) = delete;

    static constexpr const char* kVin = "WVWZZZ1KZAW000123";

    // Ten words a user might ask to hide (UTF-8): a person's name, a town, a
    // phone number and the like. The first kWordsInMaps of them stand in the
    // notes of the car's maps of the composition and press folders, each
    // once every kRowsPerWord rows of those maps taken together (about a
    // hundred times each in the large folders); the other seven stand
    // nowhere, so that a search for them reads the whole post in vain.
    static constexpr std::array<const char*, 10> kWordsToHide = {
        "Henrike Vossbeck", "Quedlinbrunn",    "0421 5529084",    "Marten Ohlsiek",
        "L\u00fcttgendorf", "+49 171 3380427", "Am Kronsberg 17", "Autohaus Brinkhaus",
        "Kd.-Nr. 448120",   "Sielkamp (Hof)"};
    static constexpr int kWordsInMaps = 3;
    static constexpr int kRowsPerWord = 4000;

    const std::filesystem::path& Folder() const { return m_folder; }
    std::string FolderWithSeparator() const;

    // Every scan log made here has a block for each controller: its address
    // line, its part numbers, its coding and its "Shop #:" line (the
    // workshop code, the importer's and the equipment number).

    // `total` files, `ofTheCar` of them maps of kVin (both kinds, both name
    // shapes, spread over `addresses` addresses), the rest maps and logs of
    // other cars. Returns the scan log's path; map files hold `mapLines` lines.
    std::string MakeDiscoveryFolder(int total, int ofTheCar, int addresses, int mapLines = 3);

    // A scan log of `logLines` lines listing `maps` addresses, and one block
    // map of `mapLines` lines for each. Returns the scan log's path.
    std::string MakeCompositionFolder(int logLines, int maps, int mapLines);

    // A folder for one whole press in "Measuring Values" mode: a scan log of
    // `logLines` lines listing `addresses` addresses, a block map of
    // `mapLines` lines for each, a small adaptation map of the car for each,
    // and logs and maps of other cars up to `total` files. Returns the scan
    // log's path.
    std::string MakePressFolder(int total, int addresses, int logLines, int mapLines);

    // Text files without a valid VIN (workshop notes, a log cut short after
    // its first line, a log whose VIN line is damaged), dated one, two and
    // three minutes after everything else: a search for the newest scan log
    // meets them first and has to read on past them.
    void AddNewerTextFilesWithoutVin() const;
    static constexpr int kTextFilesWithoutVin = 3;

  private:
    void Write(const std::string& name, const std::string& text) const;
    // Logs and maps (of the first `shapes` name shapes) of other cars, the
    // files numbered `from` to `total`, each map holding `map`; each log is a
    // short scan log with that car's VIN line.
    void WriteOtherCars(int from, int total, int shapes, const std::string& map) const;
    std::filesystem::path m_folder;
    bool m_keep = false;
};
