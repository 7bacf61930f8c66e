// Discovery and composition against the naive way and the machine's floor,
// measured side by side in the same run: each case and its baseline in
// turns, one run of each a turn, so that every row's ratio is taken from
// pairs that met the machine in the same state.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The ten words of the folder as the settings hold them.
std::vector<wxString> WordsToHide() {
    std::vector<wxString> words;
    for (const char* word : LogFolderGenerator::kWordsToHide) {
        words.push_back(wxString::FromUTF8(word));
    }
    return words;
}

// Our composition of the prepared press, divided as `limit` says and hidden
// as `hiding` asks, which the post then must show: no whole VIN, no word
// left, and as many of the words found as stand in the maps.
void ComposeOurs(benchmark::State& state, PostLimit limit, const PostHiding& hiding,
                 PostFormat format = PostFormat::kBbcode) {
    CompositionFolder& f = Composition();
    FileAggregator2 aggregator;
    aggregator.m_vin = LogFolderGenerator::kVin;
    aggregator.m_mapFiles = f.maps;
    const PostStyle style{limit, format, hiding};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            aggregator.ComposePost(f.log, f.folder.FolderWithSeparator(), style));
    }
    const std::string& post = aggregator.PostBytes();
    // Per byte of post, as the formats' posts differ in size.
    state.counters["postBytes"] = static_cast<double>(post.size());
    state.counters["segments"] = static_cast<double>(aggregator.m_segments.size());
    if (hiding.identifiers && post.find(LogFolderGenerator::kVin) != std::string::npos) {
        state.SkipWithError("the VIN is still whole in the post");
        return;
    }
    if (hiding.words.empty()) {
        return;
    }
    for (const char* word : LogFolderGenerator::kWordsToHide) {
        if (post.find(word) != std::string::npos) {
            state.SkipWithError("a word to hide is still in the post");
            return;
        }
    }
    const HiddenCounts hidden = aggregator.Contents().hidden;
    state.counters["wordMasks"] = static_cast<double>(hidden.wordMasks);
    if (hidden.wordsFound != static_cast<std::size_t>(LogFolderGenerator::kWordsInMaps)) {
        state.SkipWithError("the words that stand in the maps were not all hidden");
    }
}

void Composition_Ours(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), {});
}

// The same composition in Markdown, each block between fences; measured in
// turns with the BBCode one, which it is compared with.
void Composition_OursMarkdown(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), {}, PostFormat::kMarkdownFenced);
}

// The same with each line indented by four spaces: a larger post, compared
// per byte.
void Composition_OursMarkdownIndented(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), {}, PostFormat::kMarkdownIndented);
}

// The same composition with the VIN's serial and the license plates hidden;
// measured in turns with the plain one, which it is compared with.
void Composition_OursHidden(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), PostHiding{true});
}

// The same with the identifiers and the ten words of the user's own hidden,
// three of which stand in the maps; compared with the plain composition.
void Composition_OursHiddenWords(benchmark::State& state) {
    ComposeOurs(state, PostLimit::Lines(), PostHiding{true, WordsToHide()});
}

// The same composition divided by a number of forum characters; measured in
// turns with the line limit, so that both meet the machine in the same state.
void ComposeByCharacters(benchmark::State& state, long characters) {
    ComposeOurs(state, *PostLimit::Characters(characters), {});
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

// Each benchmark is run once per call of RunSpecifiedBenchmarks, for at
// least --benchmark_min_time; main takes the repeats, in pairs.
BENCHMARK(Discovery_Ours)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Discovery_Naive)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Discovery_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Newest_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Newest_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursMarkdown)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursMarkdownIndented)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursHidden)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursHiddenWords)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursChars60000)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_OursChars10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_PressWithoutOneMap)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_UncheckOneMap)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_Straightforward)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Composition_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Composition_FloorAtomic)->Unit(benchmark::kMillisecond);

namespace {

// A row of the table: Tovrisk's case and the baseline it is compared with,
// run one after the other, `repeats` times (0: the --repeats of the run).
struct Pair {
    const char* ours;
    const char* baseline;
    int repeats = 0;
};

// The slow baselines, some hundred times slower than their targets ask, are
// taken three times: more could not move their ratios past the targets.
// A pair whose case is not built into this binary is left out, so that a
// row is listed here before its benchmark lands.
const Pair kPairs[] = {
    {"Discovery_Ours", "Discovery_Naive", 3},
    {"Discovery_Ours", "Discovery_Floor"},
    {"Newest_Ours", "Newest_Floor"},
    {"Composition_Ours", "Composition_Straightforward", 3},
    {"Composition_Ours", "Composition_FloorAtomic"},
    {"Composition_Ours", "Composition_Floor"},
    {"Composition_OursMarkdown", "Composition_Ours"},
    {"Composition_OursMarkdownIndented", "Composition_Ours"},
    {"Composition_OursHidden", "Composition_Ours"},
    {"Composition_OursHiddenWords", "Composition_Ours"},
    {"Composition_OursChars60000", "Composition_Ours"},
    {"Composition_OursChars10000", "Composition_Ours"},
    {"Composition_UncheckOneMap", "Composition_PressWithoutOneMap"},
};

// One run of a benchmark: its time an iteration in milliseconds and its
// counters, or the error it stopped with.
struct Measured {
    double ms = 0;
    std::map<std::string, double> counters;
    std::string error;
};

// Keeps the one run of each call instead of printing it; the library's own
// messages (a case not built in) go to a string.
class Collector : public benchmark::BenchmarkReporter {
  public:
    Collector() { SetErrorStream(&m_errors); }
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            Measured measured;
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            measured.ms = run.GetAdjustedRealTime() / perSecond * 1e3;
            for (const auto& [name, counter] : run.counters) {
                measured.counters[name] = counter.value;
            }
            if (run.error_occurred) {
                measured.error = run.error_message.empty() ? "failed" : run.error_message;
            }
            m_runs.push_back(std::move(measured));
        }
    }
    // Runs the benchmark named `name` once; nothing when no such case is built.
    std::optional<Measured> RunOnce(const std::string& name) {
        m_runs.clear();
        benchmark::RunSpecifiedBenchmarks(this, "^" + name + "(/|$)");
        m_errors.str("");
        if (m_runs.size() != 1) {
            return std::nullopt;
        }
        return m_runs.front();
    }

  private:
    std::vector<Measured> m_runs;
    std::ostringstream m_errors;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    }
    return quoted + "\"";
}

std::string Json(const Measured& run) {
    std::ostringstream out;
    out.precision(17);
    out << "{\"ms\": " << run.ms << ", \"error\": " << Quoted(run.error) << ", \"counters\": {";
    const char* comma = "";
    for (const auto& [name, value] : run.counters) {
        out << comma << Quoted(name) << ": " << value;
        comma = ", ";
    }
    out << "}}";
    return out.str();
}

// Every pair of kPairs: one untimed turn of both (the folders built, the
// files and the memory warm), then `repeats` turns of Tovrisk's case and its
// baseline one right after the other, so that a change of the machine's
// pace meets both. Writes to `out` a JSON list of the pairs, each with the
// runs of both in turn.
void RunPairs(int repeats, const std::regex& chosen, std::ostream& out) {
    Collector collector;
    out << "{\"repeats\": " << repeats << ", \"pairs\": [";
    const char* comma = "";
    for (const Pair& pair : kPairs) {
        if (!std::regex_search(std::string(pair.ours) + "/" + pair.baseline, chosen)) {
            continue;
        }
        const int turns = pair.repeats > 0 ? pair.repeats : repeats;
        if (!collector.RunOnce(pair.ours) || !collector.RunOnce(pair.baseline)) {
            std::fprintf(stderr, "tovrisk_bench: %s against %s: not built in, left out\n",
                         pair.ours, pair.baseline);
            continue;
        }
        std::fprintf(stderr, "tovrisk_bench: %s against %s, %d turns\n", pair.ours, pair.baseline,
                     turns);
        out << comma << "\n  {\"ours\": " << Quoted(pair.ours)
            << ", \"baseline\": " << Quoted(pair.baseline) << ", \"runs\": [";
        comma = ",";
        for (int turn = 0; turn < turns; ++turn) {
            const std::optional<Measured> ours = collector.RunOnce(pair.ours);
            const std::optional<Measured> baseline = collector.RunOnce(pair.baseline);
            out << (turn ? ",\n    " : "\n    ") << "[" << Json(*ours) << ", " << Json(*baseline)
                << "]";
        }
        out << "]}";
        out.flush();
    }
    out << "\n]}\n";
}

// Takes --repeats=N (the turns of each pair, 21 unless told),
// --pairs_out=FILE (the results, standard output unless told) and
// --pairs=REGEX (the pairs "ours/baseline" that it matches, every pair
// unless told) off the command line; the rest goes to the library.
struct Options {
    int repeats = 21;
    std::string output;
    std::string pairs = ".";
};

Options TakeOptions(int& argc, char** argv) {
    Options options;
    int kept = 1;
    for (int n = 1; n < argc; ++n) {
        const std::string argument = argv[n];
        if (argument.rfind("--repeats=", 0) == 0) {
            options.repeats = std::max(1, std::atoi(argument.c_str() + 10));
        } else if (argument.rfind("--pairs_out=", 0) == 0) {
            options.output = argument.substr(12);
        } else if (argument.rfind("--pairs=", 0) == 0) {
            options.pairs = argument.substr(8);
        } else {
            argv[kept++] = argv[n];
        }
    }
    argc = kept;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = TakeOptions(argc, argv);
    // A run of a quarter of a second a turn unless told otherwise: some 20
    // iterations of the composition, and room for many turns.
    std::vector<char*> arguments(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=0.25";
    const bool told = std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::string(argument).rfind("--benchmark_min_time", 0) == 0;
    });
    if (!told) {
        arguments.insert(arguments.begin() + 1, minTime.data());
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    // The composer puts the first segment on the clipboard: a GUI toolkit is needed.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(count, arguments.data())) {
        return 2;
    }
    wxLog::EnableLogging(false);
    wxTheApp->CallOnInit();
    const std::regex chosen(options.pairs);
    if (options.output.empty()) {
        RunPairs(options.repeats, chosen, std::cout);
    } else {
        std::ofstream out(options.output);
        RunPairs(options.repeats, chosen, out);
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
