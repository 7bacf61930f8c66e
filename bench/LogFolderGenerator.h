#pragma once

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

    const std::filesystem::path& Folder() const { return m_folder; }
    std::string FolderWithSeparator() const;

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
