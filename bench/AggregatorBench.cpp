// Discovery and composition against the naive way and the machine's floor,
// measured side by side in the same run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "Baselines.h"
#include "FileAggregator2.h"
#include "LogFolderGenerator.h"
#include "PressRequests.h"
#include "clipboard/ClipboardTransfer.h"
#include "post/PostLimit.h"
#include "scanlog/NewestScanLog.h"

namespace {

// A press in "Measuring Values" of the log and its folder, as the window asks it.
PressRequest OurPress(const wxString& log, const wxString& folder) {
    return RequestFor(log, folder, true);
}

constexpr int kFolderFiles = 50000;
constexpr int kFilesOfTheCar = 2000;
constexpr int kAddresses = 40;

// Besides the maps, the folder holds the scan logs of other cars, each with
// its VIN line, and a few newer text files without a valid VIN.
struct DiscoveryFolder {
    LogFolderGenerator folder;
    std::string log = folder.MakeDiscoveryFolder(kFolderFiles, kFilesOfTheCar, kAddresses);
    DiscoveryFolder() { folder.AddNewerTextFilesWithoutVin(); }
};

DiscoveryFolder& Discovery() {
    static DiscoveryFolder fixture;
    return fixture;
}

struct CompositionFolder {
    LogFolderGenerator folder;
    std::string log = folder.MakeCompositionFolder(20000, 80, 5000);
    std::vector<wxString> maps;
    std::vector<std::string> inputs;
    CompositionFolder() {
        FileAggregator2 aggregator;
        aggregator.m_vin = LogFolderGenerator::kVin;
        aggregator.FindMapFiles(log, folder.FolderWithSeparator(), true);
        maps = aggregator.m_mapFiles;
        inputs.push_back(log);
        for (const wxString& map : maps) {
            inputs.push_back(map.ToStdString());
        }
    }
};

CompositionFolder& Composition() {
    static CompositionFolder fixture;
    return fixture;
}

void Discovery_Ours(benchmark::State& state) {
    DiscoveryFolder& f = Discovery();
    FileAggregator2 aggregator;
    aggregator.m_vin = LogFolderGenerator::kVin;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            aggregator.FindMapFiles(f.log, f.folder.FolderWithSeparator(), state.range(0) != 0));
    }
    state.counters["maps"] = static_cast<double>(aggregator.m_mapFiles.size());
}

void Discovery_Naive(benchmark::State& state) {
    DiscoveryFolder& f = Discovery();
    std::vector<wxString> maps;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NaiveFindMapFiles(f.log, f.folder.FolderWithSeparator(),
                                                   state.range(0) != 0, LogFolderGenerator::kVin,
                                                   maps));
    }
    state.counters["maps"] = static_cast<double>(maps.size());
}

void Discovery_Floor(benchmark::State& state) {
    DiscoveryFolder& f = Discovery();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListNamesOnly(f.folder.Folder().string()));
    }
}

// The floor of the newest scan log: the same listing with the times of the
// text files, one fstatat each, as `ls -t` must take them.
void Newest_Floor(benchmark::State& state) {
    DiscoveryFolder& f = Discovery();
    size_t textFiles = 0;
    for (auto _ : state) {
        textFiles = ListTextFilesWithTheirTimes(f.folder.Folder().string());
        benchmark::DoNotOptimize(textFiles);
    }
    state.counters["textFiles"] = static_cast<double>(textFiles);
}

// Where the found log stands among the folder's "*.txt" files, newest
// first, as NewestScanLog reads them (1 is the newest), and how many of them
// hold a VIN line; taken once with the standard library, apart from the timing.
std::pair<int, int> RankAndLogsWithVin(const std::filesystem::path& folder,
                                       const std::string& found) {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
    int withVin = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0 &&
            name != "ChannelMapsPost.txt") {
            files.emplace_back(entry.last_write_time(), entry.path().string());
            FileAggregator2 reader;
            reader.ReadVin(entry.path().string());
            withVin += !reader.m_vin.empty();
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const auto at = std::find_if(files.begin(), files.end(),
                                 [&](const auto& file) { return file.second == found; });
    return {static_cast<int>(at - files.begin()) + 1, withVin};
}

// The newest scan log with a valid VIN in the discovery folder, compared with
// Newest_Floor, the listing of the same folder with the text files' times.
void Newest_Ours(benchmark::State& state) {
    DiscoveryFolder& f = Discovery();
    const wxString folder = f.folder.FolderWithSeparator();
    wxString found;
    for (auto _ : state) {
        found = NewestScanLog(folder);
        benchmark::DoNotOptimize(found);
    }
    static const std::pair<int, int> ranked =
        RankAndLogsWithVin(f.folder.Folder(), found.ToStdString());
    const auto [rank, withVin] = ranked;
    if (found.empty() || rank <= LogFolderGenerator::kTextFilesWithoutVin || withVin < 2) {
        state.SkipWithError("the newest scan log is not behind the newer files without a VIN");
    }
    state.counters["rank"] = rank;
    state.counters["logsWithVin"] = withVin;
}

// Our composition of the prepared press, divided as `limit` says and with
// the identifiers hidden when asked, which the post then must show.
void ComposeOurs(benchmark::State& state, PostLimit limit, bool hideIdentifiers,
                 PostFormat format = PostFormat::kBbcode) {
    CompositionFolder& f = Composition();
    FileAggregator2 aggregator;
    aggregator.m_vin = LogFolderGenerator::kVin;
    aggregator.m_mapFiles = f.maps;
    for (auto _ : state) {
        benchmark::DoNotOptimize(aggregator.ComposePost(
            f.log, f.folder.FolderWithSeparator(),
            PostStyle{limit, format, PostHiding{hideIdentifiers}}));
    }
    // Per byte of post, as the formats' posts differ in size.
    state.counters["postBytes"] = static_cast<double>(aggregator.PostBytes().size());
    if (hideIdentifiers &&
        aggregator.PostBytes().find(LogFolderGenerator::kVin) != std::string::npos) {
        state.SkipWithError("the VIN is still whole in the post");
    }
    state.counters["segments"] = static_cast<double>(aggregator.m_segments.size());
}

void Composition_Ours(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), false);
}

// The same composition in Markdown, each block between fences; measured
// right after the BBCode one, which it is compared with.
void Composition_OursMarkdown(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), false, PostFormat::kMarkdownFenced);
}

// The same with each line indented by four spaces: a larger post, compared
// per byte.
void Composition_OursMarkdownIndented(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), false, PostFormat::kMarkdownIndented);
}

// The same composition with the VIN's serial and the license plates hidden;
// measured right after the plain one, which it is compared with.
void Composition_OursHidden(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), true);
}

// The same composition divided by a number of forum characters; measured
// right after the line limit, so that both meet the machine in the same state.
void ComposeByCharacters(benchmark::State& state, long characters) {
    ComposeOurs(state, *PostLimit::Characters(characters), false);
}

void Composition_OursChars60000(benchmark::State& state) {
    ComposeByCharacters(state, 60000);
}

void Composition_OursChars10000(benchmark::State& state) {
    ComposeByCharacters(state, 10000);
}

// The map that both rows below leave out, from the middle of the post.
constexpr size_t kMapLeftOut = 40;

bool PostNames(const FileAggregator2& aggregator, const wxString& map) {
    const std::string name = FileAggregator2::ExtractFileName(map).utf8_string();
    return aggregator.PostBytes().find(name) != std::string::npos;
}

// How many maps the post holds, or -1 when it is not the post of every map
// but the one the choice leaves out (its neighbours and the last one are
// looked for, as the whole post is too long to look through at every
// iteration).
int MapsInPostWithout(const FileAggregator2& aggregator, const CompositionFolder& f) {
    const PostContents contents = aggregator.Contents();
    const auto leftOut = std::count_if(contents.maps.begin(), contents.maps.end(),
                                       [](const ContentsBlock& map) { return map.leftOut; });
    const bool withoutIt =
        contents.maps.at(kMapLeftOut).leftOut && !PostNames(aggregator, f.maps[kMapLeftOut]) &&
        PostNames(aggregator, f.maps[kMapLeftOut - 1]) &&
        PostNames(aggregator, f.maps[kMapLeftOut + 1]) && PostNames(aggregator, f.maps.back());
    return withoutIt ? static_cast<int>(contents.maps.size() - static_cast<size_t>(leftOut)) : -1;
}

void ReportMapsInPost(benchmark::State& state, int maps) {
    if (maps < 0) {
        state.SkipWithError("the post is not the one without the map left out");
    }
    state.counters["maps"] = maps;
}

// A press of "Copy!" with one map of the 80 left out by the choice: the VIN,
// the listing of the folder and the post of the 79 other maps. The choice is
// made after a first press, as the user makes it, and kept by every press
// of the same log and mode.
void Composition_PressWithoutOneMap(benchmark::State& state) {
    CompositionFolder& f = Composition();
    const wxString folder = f.folder.FolderWithSeparator();
    FileAggregator2 aggregator;
    const PressRequest press = OurPress(f.log, folder);
    aggregator.Press(press, PutPostTextOnClipboard);
    aggregator.ChooseMap(f.maps[kMapLeftOut], false,
                         PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}},
                         PutPostTextOnClipboard);
    for (auto _ : state) {
        benchmark::DoNotOptimize(aggregator.Press(press, PutPostTextOnClipboard));
    }
    ReportMapsInPost(state, MapsInPostWithout(aggregator, f));
}

// The same map unchecked in Post Contents after a press of the whole post:
// the post composed again from the log and the 79 maps kept. The map is put
// back in the choice with the timing paused (which costs microseconds
// against tens of milliseconds), so that every timed uncheck makes one
// change of the choice and composes, saves and copies the very post of the
// row above, with its one flushed write to the disk as there. The post of
// all 80 is not composed again in the pause: its buffers keep the size the
// first press gave them either way, and its flushed write, twice the disk's
// work of the row above, would weigh on the timed part. Alternating two
// maps would time two changes of the choice and compose other maps every
// second time.
void Composition_UncheckOneMap(benchmark::State& state) {
    CompositionFolder& f = Composition();
    const wxString& map = f.maps[kMapLeftOut];
    FileAggregator2 aggregator;
    aggregator.Press(OurPress(f.log, f.folder.FolderWithSeparator()), PutPostTextOnClipboard);
    int maps = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(aggregator.ChooseMap(
            map, false, PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}},
            PutPostTextOnClipboard));
        state.PauseTiming();
        const int inPost = MapsInPostWithout(aggregator, f);
        maps = maps < 0 ? maps : inPost;
        aggregator.ChooseMap(map, true,
                             PostStyle{PostLimit::Lines(), PostFormat::kBbcode, PostHiding{false}},
                             PutPostTextOnClipboard);
        state.ResumeTiming();
    }
    ReportMapsInPost(state, maps);
}

void Composition_Straightforward(benchmark::State& state) {
    CompositionFolder& f = Composition();
    std::vector<wxString> segments;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StraightforwardComposePost(
            f.log, f.maps, f.folder.FolderWithSeparator(), LogFolderGenerator::kVin, segments));
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}

void Composition_Floor(benchmark::State& state) {
    CompositionFolder& f = Composition();
    const std::string output = f.folder.FolderWithSeparator() + "floor-copy.txt";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CopyBytesIntoOneFile(f.inputs, output));
    }
}

// The same bytes saved as a post must be saved, so that a press can never
// leave half a post behind: one write to a new "<name>.partial", flushed to
// the disk, then renamed over the old file.
void Composition_FloorAtomic(benchmark::State& state) {
    CompositionFolder& f = Composition();
    const std::string output = f.folder.FolderWithSeparator() + "floor-atomic.out";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CopyBytesIntoOneAtomicFile(f.inputs, output));
    }
}

}  // namespace

// The fast cases are repeated and reported by their median, as this
// machine is noisy; the slow baselines run a few times once.
BENCHMARK(Discovery_Ours)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Discovery_Naive)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Discovery_Floor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(Newest_Ours)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(Newest_Floor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(Composition_Ours)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(Composition_OursMarkdown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_OursMarkdownIndented)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_OursHidden)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_OursChars60000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_OursChars10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_PressWithoutOneMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_UncheckOneMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK(Composition_Straightforward)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Composition_Floor)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(Composition_FloorAtomic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The composer puts the first segment on the clipboard: a GUI toolkit is needed.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 2;
    }
    wxLog::EnableLogging(false);
    wxTheApp->CallOnInit();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
