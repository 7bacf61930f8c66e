// The first press of "Copy!" in a fresh process, the one a user makes: the
// VIN, the addresses and the map discovery, the post composed, written and
// flushed, the first segment on the clipboard. scripts/bench-cold runs each
// mode in fresh processes and compares them.
//   tovrisk_cold_press generate large|typical|large-post|large-files FOLDER
//       builds the log folder and writes FOLDER.inputs: the scan log, then
//       the maps of the post in its order, one file name a line; the folder
//       also holds the scan logs of other cars and, newest of all, a few
//       text files without a valid VIN. large-post is large with ten times
//       the post (the log and every map ten times as long), large-files is
//       large with ten times the files: they show whether the cost of a
//       press grows with the work and no faster
//   tovrisk_cold_press ours|ours-hidden|ours-hidden-words|ours-charsN|
//                      straightforward|floor|floor-atomic FOLDER
//       one press; prints "name=milliseconds" for its phases and the total.
//       ours-hidden hides the VIN's serial and the license plates in the
//       post, ours-hidden-words those and the folder's ten words to hide
//       (LogFolderGenerator::kWordsToHide), ours-charsN divides the post by
//       N forum characters (ours by lines); floor copies the bytes over the
//       old copy, floor-atomic saves them the way a post file is saved (a
//       partial file renamed over the old), both to files not named
//       "*.txt", which would be scan logs to the newest mode
//   tovrisk_cold_press newest FOLDER
//       File > Open Newest Scan Log: prints the name found, then "total="
//   tovrisk_cold_press modes
//       prints the modes this build knows, one a line, so that a script
//       leaves out the rows of modes not built in
//   tovrisk_cold_press floor-newest FOLDER
//       its floor, the listing with the times of the text files (readdir
//       and fstatat of each "*.txt"; on Windows the FindFirstFileExW
//       listing, which gives the times): prints "textFiles=" and "total="
// The toolkit is started and a window shown before the clock runs, as the
// program's window is up before any press.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Baselines.h"
#include "FileAggregator2.h"
#include "LogFolderGenerator.h"
#include "Press.h"
#include "ReferenceDiscovery.h"
#include "clipboard/ClipboardHandOver.h"
#include "clipboard/ClipboardTransfer.h"
#include "post/PostLimit.h"
#include "post/PostStyle.h"
#include "scanlog/NewestScanLog.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string Separated(const std::string& folder) {
#ifdef __WINDOWS__
    return folder + "\\";
#else
    return folder + "/";
#endif
}

// The inputs are kept as names in the folder, so that a folder made by the
// native build serves the Windows build under Wine too.
std::vector<std::string> ReadInputs(const std::string& folder) {
    std::ifstream list(folder + ".inputs");
    std::vector<std::string> inputs;
    for (std::string name; std::getline(list, name);) {
        inputs.push_back(Separated(folder) + name);
    }
    return inputs;
}

struct PressFolderSize {
    const char* name;
    int total;
    int addresses;
    int logLines;
    int mapLines;
};

constexpr PressFolderSize kSizes[] = {
    {"large", 50000, 80, 20000, 5000},
    {"typical", 5000, 30, 1500, 300},
    {"large-post", 50000, 80, 200000, 50000},
    {"large-files", 500000, 80, 20000, 5000},
};

int Generate(const std::string& size, const std::string& folder) {
    const PressFolderSize* chosen = nullptr;
    for (const PressFolderSize& known : kSizes) {
        if (size == known.name) {
            chosen = &known;
        }
    }
    if (chosen == nullptr) {
        std::fprintf(stderr, "unknown folder size: %s\n", size.c_str());
        return 2;
    }
    LogFolderGenerator generator{std::filesystem::u8path(folder)};
    const std::string log = generator.MakePressFolder(chosen->total, chosen->addresses,
                                                      chosen->logLines, chosen->mapLines);
    generator.AddNewerTextFilesWithoutVin();
    FileAggregator2 aggregator;
    aggregator.ReadVin(log);
    aggregator.FindMapFiles(log, Separated(folder), true);
    std::ofstream list(folder + ".inputs");
    list << FileAggregator2::ExtractFileName(wxString::FromUTF8(log)).utf8_string() << '\n';
    for (const wxString& map : aggregator.m_mapFiles) {
        list << FileAggregator2::ExtractFileName(map).utf8_string() << '\n';
    }
    return 0;
}

// The press's steps one by one, as ComposePost takes them, so that the
// composition's time shows its parts: the text, the save and the copy made
// while the system writes the post to the disk ("save" is the save's own
// time, the copy's taken off).
void Ours(const std::string& folder, PostLimit limit, const PostHiding& hiding, PostFormat format) {
    const wxString log = wxString::FromUTF8(ReadInputs(folder).front());
    const wxString logFolder = wxString::FromUTF8(Separated(folder));
    const auto start = Clock::now();
    FileAggregator2 aggregator;
    PressRequest request = PressRequestFor(log, logFolder, true, PostStyle{limit, format, hiding});
    Clock::time_point vin = start;
    Clock::time_point discovery = start;
    Clock::time_point text = start;
    Clock::time_point copyStart = start;
    Clock::time_point copyEnd = start;
    request.onStep = [&](PressStep step) {
        const auto now = Clock::now();
        switch (step) {
            case PressStep::kVinRead:
                vin = now;
                break;
            case PressStep::kMapsFound:
                discovery = now;
                break;
            case PressStep::kTextComposed:
                text = now;
                break;
            case PressStep::kHandingOver:
                copyStart = now;
                break;
            case PressStep::kHandedOver:
                copyEnd = now;
                break;
        }
    };
    const PressOutcome outcome = aggregator.Press(request, PutPostTextOnClipboard);
    const int lines = outcome.segmentLines;
    const auto composed = Clock::now();
    const double copy = Milliseconds(copyStart, copyEnd);
    std::printf(
        "vin=%.1f discovery=%.1f text=%.1f save=%.1f copy=%.1f compose=%.1f total=%.1f"
        " lines=%d segments=%zu postBytes=%zu\n",
        Milliseconds(start, vin), Milliseconds(vin, discovery), Milliseconds(discovery, text),
        Milliseconds(text, composed) - copy, copy, Milliseconds(discovery, composed),
        Milliseconds(start, composed), lines, aggregator.m_segments.size(),
        aggregator.PostBytes().size());
}

// Fails when nothing is found, so that the row never times an empty search.
int Newest(const std::string& folder) {
    const auto start = Clock::now();
    const wxString found = NewestScanLog(wxString::FromUTF8(Separated(folder)));
    const auto end = Clock::now();
    std::printf("found %s\ntotal=%.1f\n", FileAggregator2::ExtractFileName(found).utf8_str().data(),
                Milliseconds(start, end));
    return found.empty() ? 1 : 0;
}

void Straightforward(const std::string& folder) {
    const std::string log = ReadInputs(folder).front();
    const auto start = Clock::now();
    wxString vin;
    wxTextFile file;
    file.Open(log, wxConvAuto());
    for (size_t n = 1; n < file.GetLineCount() && vin.empty(); ++n) {
        if (file.GetLine(n).StartsWith("VIN: ")) {
            vin = file.GetLine(n).Mid(5).BeforeFirst(' ');
        }
    }
    std::vector<wxString> maps;
    NaiveFindMapFiles(log, Separated(folder), true, vin, maps);
    std::vector<wxString> segments;
    StraightforwardComposePost(log, maps, Separated(folder), vin, segments);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(segments.front()));
        wxTheClipboard->Close();
    }
    std::printf("total=%.1f segments=%zu\n", Milliseconds(start, Clock::now()), segments.size());
}

void NewestFloor(const std::string& folder) {
    const auto start = Clock::now();
    const size_t textFiles = ListTextFilesWithTheirTimes(folder);
    std::printf("textFiles=%zu total=%.1f\n", textFiles, Milliseconds(start, Clock::now()));
}

void Floor(const std::string& folder, bool atomic) {
    const std::vector<std::string> inputs = ReadInputs(folder);
    const auto start = Clock::now();
    ListFolderWithTheSystem(folder);
    const auto listed = Clock::now();
    if (atomic) {
        CopyBytesIntoOneAtomicFile(inputs, Separated(folder) + "floor-atomic.out");
    } else {
        CopyBytesIntoOneFlushedFile(inputs, Separated(folder) + "floor-copy.out");
    }
    const auto copied = Clock::now();
    std::printf("listing=%.1f copy=%.1f total=%.1f\n", Milliseconds(start, listed),
                Milliseconds(listed, copied), Milliseconds(start, copied));
}

// The modes of a press a FOLDER is given to; "ours-charsN" stands for every N.
constexpr const char* kModes[] = {"ours",
                                  "ours-hidden",
                                  "ours-hidden-words",
                                  "ours-markdown",
                                  "ours-markdown-indented",
                                  "ours-charsN",
                                  "straightforward",
                                  "floor",
                                  "floor-atomic",
                                  "newest",
                                  "floor-newest"};

// The hiding of a mode of ours: the identifiers, and the folder's words too.
PostHiding HidingOf(const std::string& mode) {
    PostHiding hiding;
    hiding.identifiers = mode == "ours-hidden" || mode == "ours-hidden-words";
    if (mode == "ours-hidden-words") {
        for (const char* word : LogFolderGenerator::kWordsToHide) {
            hiding.words.push_back(wxString::FromUTF8(word));
        }
    }
    return hiding;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0) {
        return Generate(argv[2], argv[3]);
    }
    if (argc == 2 && std::strcmp(argv[1], "modes") == 0) {
        for (const char* mode : kModes) {
            std::printf("%s\n", mode);
        }
        return 0;
    }
    if (argc != 3) {
        std::string modes;
        for (const char* mode : kModes) {
            modes += (modes.empty() ? "" : "|") + std::string(mode);
        }
        std::fprintf(stderr,
                     "usage: %s generate large|typical|large-post|large-files FOLDER"
                     " | modes | %s FOLDER\n",
                     argv[0], modes.c_str());
        return 2;
    }
    const std::string mode = argv[1];
    const std::string folder = argv[2];
    if (mode == "floor" || mode == "floor-atomic") {
        Floor(folder, mode == "floor-atomic");
        return 0;
    }
    if (mode == "floor-newest") {
        NewestFloor(folder);
        return 0;
    }
    const std::string byCharacters = "ours-chars";
    std::optional<PostLimit> limit;
    if (mode == "ours" || mode == "ours-hidden" || mode == "ours-hidden-words" ||
        mode == "ours-markdown" || mode == "ours-markdown-indented" || mode == "straightforward" ||
        mode == "newest") {
        limit = PostLimit::Lines();
    } else if (mode.rfind(byCharacters, 0) == 0) {
        limit = PostLimit::Characters(std::atol(mode.c_str() + byCharacters.size()));
    }
    if (!limit) {
        std::fprintf(stderr, "%s: unknown mode or limit out of range: %s\n", argv[0], mode.c_str());
        return 2;
    }
    // The composer puts the first segment on the clipboard: a GUI toolkit is needed.
    wxApp::SetInstance(new wxApp());
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) {
        return 2;
    }
    wxLog::EnableLogging(false);
    wxTheApp->CallOnInit();
    auto* window = new wxFrame(nullptr, wxID_ANY, "Tovrisk cold press");
    new wxButton(window, wxID_ANY, "Copy!");
    window->Show();
    wxTheApp->Yield();
    // As the program does once its window is up.
    PrepareClipboardForFirstCopy();
    int status = 0;
    if (mode == "straightforward") {
        Straightforward(folder);
    } else if (mode == "newest") {
        status = Newest(folder);
    } else {
        const PostFormat format = mode == "ours-markdown"            ? PostFormat::kMarkdownFenced
                                  : mode == "ours-markdown-indented" ? PostFormat::kMarkdownIndented
                                                                     : PostFormat::kBbcode;
        Ours(folder, *limit, HidingOf(mode), format);
    }
    window->Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
