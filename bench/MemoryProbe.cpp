// Peak resident memory of one whole compose run, above the resting size of
// the process, against the size of the post. Run as:
//   tovrisk_memory_probe ours|ours-charsN|straightforward
// (ours-charsN divides the post by N forum characters, ours by lines)
// Prints: <rest KiB> <peak KiB> <post bytes>
#include <wx/app.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Baselines.h"
#include "FileAggregator2.h"
#include "LogFolderGenerator.h"
#include "clipboard/ClipboardHandOver.h"
#include "post/PostLimit.h"

namespace {

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::strlen(field)));
        }
    }
    return -1;
}

// Makes the kernel forget the peak so far, so that VmHWM measures from now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string byCharacters = "ours-chars";
    std::optional<PostLimit> limit;
    if (mode == "ours") {
        limit = PostLimit::Lines();
    } else if (mode.rfind(byCharacters, 0) == 0) {
        limit = PostLimit::Characters(std::atol(mode.c_str() + byCharacters.size()));
        if (!limit) {
            std::fprintf(stderr, "%s: limit out of range: %s\n", argv[0], mode.c_str());
            return 2;
        }
    }
    wxApp::SetInstance(new wxApp());
    int toolkitArgc = 1;  // the toolkit is not shown the probe's own argument
    if (!wxEntryStart(toolkitArgc, argv)) {
        return 2;
    }
    wxLog::EnableLogging(false);
    wxTheApp->CallOnInit();
    {
        LogFolderGenerator folder;
        const std::string log = folder.MakeCompositionFolder(20000, 80, 5000);
        FileAggregator2 aggregator;
        aggregator.m_vin = LogFolderGenerator::kVin;
        aggregator.FindMapFiles(log, folder.FolderWithSeparator(), true);

        // As the program does once its window is up, before any press.
        PrepareClipboardForFirstCopy();
        ResetPeak();
        const long rest = StatusKiB("VmRSS:");
        std::vector<wxString> segments;
        if (limit) {
            aggregator.ComposePost(log, folder.FolderWithSeparator(),
                                   PostStyle{*limit, PostFormat::kBbcode, {}});
        } else {
            StraightforwardComposePost(log, aggregator.m_mapFiles, folder.FolderWithSeparator(),
                                       LogFolderGenerator::kVin, segments);
        }
        const long peak = StatusKiB("VmHWM:");
        const auto postBytes = std::filesystem::file_size(folder.Folder() / "ChannelMapsPost.txt");
        std::printf("%ld %ld %llu\n", rest, peak, static_cast<unsigned long long>(postBytes));
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
