// Hostile folders and failing file systems: nothing crashes, hangs, loses the
// user's settings or leaves a half-written file.
#include <gtest/gtest.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>

#include "ClipboardTesting.h"
#include "FailureLog.h"
#include "FileAggregator2.h"
#include "LogCapture.h"
#include "PressRequests.h"
#include "SavedPost.h"
#include "ScanFixtures.h"
#include "TempFolder.h"
#include "UnreadableFile.h"
#include "clipboard/ClipboardTransfer.h"
#include "folders/AtomicFileWriter.h"

#ifdef __WINDOWS__
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Held as a std::string so that file names can be put together with + from literals on both sides.
const std::string kVin = fixtures::kVin;

#ifndef __WINDOWS__
// Run as root (as CI does), permission bits would not stop this process.
// It gives up the capabilities that bypass them, so that mode 000 means
// unreadable here as it does for a user.
class WithoutPermissionOverride : public ::testing::Environment {
  public:
    // Runs once before the first test. If the capabilities cannot be read, the process keeps those
    // it has.
    void SetUp() override {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the interface passes 64 capability bits as two 32-bit halves, hence the
        // array of two. Both bits dropped here lie in the first half.
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) {
            return;
        }
        const unsigned dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective &= ~dropped;
        // The permitted set has to lose the bits as well; otherwise the process could raise them
        // again in its effective set.
        data[0].permitted &= ~dropped;
        data[0].inheritable &= ~dropped;
        syscall(SYS_capset, &header, data);
    }
};
// The variable exists so that the registration runs during static initialization, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new WithoutPermissionOverride());
#endif

wxString WriteScanLog(const TempFolder& folder, const std::vector<std::string>& addresses) {
    return folder.WriteBytes("scan.txt",
                             fixtures::JoinLines(fixtures::ScanLogLines(kVin, addresses)));
}

// Negative, so it cannot be mistaken for a line count and also fails the checks that expect more
// than 0 lines.
constexpr int kStoppedEarly = -100;

// A press as the window makes it: the first segment on the clipboard, each
// failure logged as the window logs it; the first segment's line count, or
// kStoppedEarly when nothing was composed.
int RunCopy(FileAggregator2& aggregator, const wxString& log, const wxString& folder) {
    const PressOutcome outcome =
        aggregator.Press(RequestFor(log, folder, false), PutPostTextOnClipboard);
    // The press hands its failures back in the outcome, and they reach the log here. A test that
    // reads the messages must therefore create its LogCapture before it calls RunCopy.
    failure_log::LogFailuresOf(outcome);
    // A post file that could not be written does not count as stopped early: the text was composed
    // and its line count is returned.
    return outcome.Composed() ? outcome.segmentLines : kStoppedEarly;
}

// Looks at the extension of the folder's direct entries; subfolders are not searched.
[[maybe_unused]] bool NoPartialFileIn(const TempFolder& folder) {
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().extension() == ".partial") {
            return false;
        }
    }
    return true;
}

// A scan log naming addresses 01 and 02 and a map of two lines for each;
// returns the path of the map of 01.
wxString WriteLogAndTwoMaps(const TempFolder& folder) {
    // The map of 02 stays readable in the tests that spoil the map of 01, so they also show that
    // one bad map does not cost the others their place in the post.
    WriteScanLog(folder, {"01", "02"});
    folder.WriteBytes("adpmap-02-" + kVin + ".csv", "row 1\r\nrow 2\r\n");
    return folder.WriteBytes("adpmap-01-" + kVin + ".csv", "row 1\r\nrow 2\r\n");
}

// The press of that car copied the map of 01 as a block without lines.
void ExpectTheFirstMapAnEmptyBlock(const FileAggregator2& aggregator, int lines) {
    const int logLines = static_cast<int>(fixtures::ScanLogLines(kVin, {"01", "02"}).size());
    // A block adds 4 lines to its content: heading, opening tag, blank line and closing tag. The
    // log therefore counts logLines + 4, the spoiled map 0 + 4 and the map of 02 with its two rows
    // 2 + 4.
    EXPECT_EQ(lines, logLines + 4 + 4 + 6);  // the empty block has 4 lines
    EXPECT_TRUE(
        aggregator.SegmentText(0).Contains("adpmap-01-" + kVin + ".csv\n[CODE]\n\n[/CODE]\n"));
}

TEST(Faults, UnreadableMapIsAnEmptyBlockAndUnreadableLogNoVinBothNamed) {
    TempFolder folder;
    const wxString map = WriteLogAndTwoMaps(folder);
    const wxString log = folder.File("scan.txt");
    FileAggregator2 aggregator;
    {
        // The inner scope ends the hold on the map before the log is made unreadable, so each half
        // has one cause of failure.
        const UnreadableFile held(PathOf(map));
        LogCapture logged;
        ExpectTheFirstMapAnEmptyBlock(aggregator, RunCopy(aggregator, log, folder.Folder()));
        EXPECT_TRUE(logged.Text().Contains(map)) << logged.Text();
    }

    // The aggregator has just composed a post for this car, so an invalid VIN below also shows
    // that a failed read does not leave the earlier one standing.
    const UnreadableFile held(PathOf(log));
    LogCapture logged;
    aggregator.ReadVin(log);
    EXPECT_FALSE(aggregator.IsVinValid());
    EXPECT_TRUE(logged.Text().Contains(log)) << logged.Text();
}

TEST(Faults, MapRemovedBetweenListingAndReadingIsAnEmptyBlockAndNamed) {
    TempFolder folder;
    const wxString removed = WriteLogAndTwoMaps(folder);
    const wxString log = folder.File("scan.txt");
    FileAggregator2 aggregator;
    // The steps of a press are called one by one, because the file has to vanish between the
    // listing and the reading. The order matters: the search needs the VIN, and composing uses the
    // list the search left.
    aggregator.ReadVin(log);
    ASSERT_EQ(aggregator.FindMapFiles(log, folder.Folder(), false), 2);
    fs::remove(PathOf(removed));

    LogCapture logged;
    ExpectTheFirstMapAnEmptyBlock(aggregator, aggregator.ComposePost(log, folder.Folder()));
    EXPECT_TRUE(logged.Text().Contains(removed)) << logged.Text();
}

TEST(Faults, UnreadableLogFolderFindsNothingAndSaysWhy) {
    TempFolder folder;
    // The maps lie in a folder apart from the scan log, so the log stays readable and the stop can
    // only come from the map folder.
    TempFolder logs;
    const wxString log = WriteScanLog(folder, {"01"});
    logs.WriteBytes("adpmap-01-" + kVin + ".csv", "row\r\n");
    const UnreadableFile held(logs.Path());
    LogCapture logged;
    FileAggregator2 aggregator;
    EXPECT_EQ(RunCopy(aggregator, log, logs.Folder()), kStoppedEarly);
    // BeforeLast cuts the path at its last separator, so the check holds whether or not the
    // message ends the folder's name with one.
    EXPECT_TRUE(logged.Text().Contains(logs.Folder().BeforeLast(wxFILE_SEP_PATH))) << logged.Text();
}

TEST(Faults, ReadOnlyPostFileIsKeptWholeAndTheUserToldWhy) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    folder.WriteBytes("adpmap-01-" + kVin + ".csv", "row\r\n");
    const wxString post = folder.WriteBytes("ChannelMapsPost.txt", "the previous post\r\n");
    // On Linux a rename over a file needs write permission on the folder, not on the file. The
    // mode alone would not keep the old post from being replaced that way, so the refusal expected
    // below has to come from looking at the file itself.
    fs::permissions(PathOf(post),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    LogCapture logged;
    FileAggregator2 aggregator;
    EXPECT_GT(RunCopy(aggregator, log, folder.Folder()), 0);
    // The clipboard gets the whole segment although the file was refused; the two outputs do not
    // depend on each other.
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
    EXPECT_TRUE(logged.Text().Contains("\"" + post + "\" is read-only")) << logged.Text();
    EXPECT_TRUE(logged.Text().Contains("Could not write \"" + post)) << logged.Text();
    EXPECT_EQ(ReadFileBytes(post), "the previous post\r\n");
    EXPECT_TRUE(NoPartialFileIn(folder));
}

#ifdef __WINDOWS__
TEST(Faults, PostFileHeldOpenByAnotherProgramIsReportedAndReplacedOnceReleased) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    folder.WriteBytes("adpmap-01-" + kVin + ".csv", "row\r\n");
    const wxString post = folder.WriteBytes("ChannelMapsPost.txt", "the previous post\r\n");
    FileAggregator2 aggregator;
    {
        // As a spreadsheet program holds a file it shows: others may read it,
        // neither write nor delete it.
        const HeldByAnotherThread held(PathOf(post), FILE_SHARE_READ);
        ASSERT_TRUE(held.Held());
        LogCapture logged;
        EXPECT_GT(RunCopy(aggregator, log, folder.Folder()), 0);
        EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
        EXPECT_TRUE(logged.Text().Contains("Could not write \"" + post)) << logged.Text();
        EXPECT_EQ(ReadFileBytes(post), "the previous post\r\n");
        EXPECT_TRUE(NoPartialFileIn(folder));
    }
    // The hold ended with the scope above, so the same press by the same object now replaces the
    // file. The earlier failure leaves nothing behind that would block it.
    ASSERT_GT(RunCopy(aggregator, log, folder.Folder()), 0);
    EXPECT_EQ(ReadFileBytes(post), AsSavedPost(aggregator.SegmentText(0)));
    EXPECT_TRUE(NoPartialFileIn(folder));
}
#endif

#ifndef __WINDOWS__

TEST(Faults, ReadOnlyLogFolderStillCopiesAndSaysTheFileWasNotWritten) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    folder.WriteBytes("adpmap-01-" + kVin + ".csv", "row\r\n");
    folder.WriteBytes("ChannelMapsPost.txt", "the previous post\r\n");
    // Read and search permission let the press list the folder and open its files, but nothing can
    // be created or renamed in it. Unlike in the read-only file test, the post file itself keeps
    // its write permission.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    LogCapture logged;
    FileAggregator2 aggregator;
    const int lines = RunCopy(aggregator, log, folder.Folder());
    EXPECT_GT(lines, 0);
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
    EXPECT_TRUE(logged.Text().Contains("Could not write \"" + folder.File("ChannelMapsPost.txt")))
        << logged.Text();
    EXPECT_EQ(ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"), "the previous post\r\n");
    EXPECT_TRUE(NoPartialFileIn(folder));
}

TEST(Faults, SymbolicLinkLoopAndFifoNamedLikeMapsAreNoFiles) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    folder.WriteBytes("adpmap-01-" + kVin + "-real.csv", "row\r\n");
    // The first link points to itself and can never be resolved. The second leads back into its
    // own folder, where a search that followed it would go round without end. Opening the FIFO for
    // reading would block, as nobody writes to it.
    fs::create_symlink("adpmap-01-" + kVin + "-loop.csv",
                       folder.Path() / ("adpmap-01-" + kVin + "-loop.csv"));
    fs::create_directory_symlink(".", folder.Path() / ("adpmap-01-" + kVin + "-self.csv"));
    ASSERT_EQ(mkfifo((folder.Path() / ("adpmap-01-" + kVin + "-fifo.csv")).c_str(), 0600), 0);

    FileAggregator2 aggregator;
    // The log's block adds 4 lines, and the one real map has 1 row plus 4 lines of its own. Any of
    // the other three entries taken for a map would raise the sum.
    EXPECT_EQ(RunCopy(aggregator, log, folder.Folder()),
              static_cast<int>(fixtures::ScanLogLines(kVin, {"01"}).size()) + 4 + 5);
    ASSERT_EQ(aggregator.m_mapFiles.size(), 1u);
    EXPECT_TRUE(aggregator.m_mapFiles[0].EndsWith("-real.csv"));
}

#endif  // !__WINDOWS__

// Only the file writer runs in this process, writing without end until it is
// killed; no toolkit window.
[[noreturn]] void WriteWithoutEnd(const wxString& target) {
    // Commit is never called, so the target must keep its old content however much is written.
    AtomicFileWriter writer(target);
    const std::string chunk(1 << 20, 'x');
    for (;;) {
        writer.Write(chunk.data(), chunk.size());
    }
}

#ifdef __WINDOWS__
const char* const kEndlessWriteTarget = "TOVRISK_ENDLESS_WRITE_TARGET";

// The writer of the killed-write test, started in a process of its own.
TEST(FaultChild, DISABLED_WritesWithoutEnd) {
    wxString target;
    // FAIL returns from the test, so the endless write is not reached without a target. The
    // DISABLED_ prefix keeps ordinary runs from starting it.
    if (!wxGetEnv(kEndlessWriteTarget, &target)) {
        FAIL() << "TOVRISK_ENDLESS_WRITE_TARGET is not set: started by the killed-write test only";
    }
    WriteWithoutEnd(target);
}

// A process that writes `target` without end: this test program again, told
// by the environment to be the writer.
class EndlessWriter {
  public:
    explicit EndlessWriter(const wxString& target) {
        wchar_t program[MAX_PATH];
        ::GetModuleFileNameW(nullptr, program, MAX_PATH);
        // The path is quoted because it may hold blanks. CreateProcessW may change the command
        // line in place, so it needs a writable buffer and not a literal. Without the flag for
        // disabled tests the filter would run nothing.
        std::wstring commandLine = L"\"" + std::wstring(program) +
                                   L"\" --gtest_also_run_disabled_tests"
                                   L" --gtest_filter=FaultChild.DISABLED_WritesWithoutEnd";
        // The child inherits a copy of this process's environment, so the variable must be set
        // before the start and can be removed right after it.
        wxSetEnv(kEndlessWriteTarget, target);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        m_started = ::CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                     nullptr, nullptr, &startup, &m_process) != 0;
        wxUnsetEnv(kEndlessWriteTarget);
    }
    ~EndlessWriter() {
        if (m_started) {
            ::CloseHandle(m_process.hThread);
            ::CloseHandle(m_process.hProcess);
        }
    }
    // A copy would close the same two handles a second time.
    EndlessWriter(const EndlessWriter&) = delete;
    EndlessWriter& operator=(const EndlessWriter&) = delete;

    bool Started() const { return m_started; }
    // Ends the process as the task manager does; true when it was still writing.
    bool Kill() {
        // The exit code tells the two endings apart: a child that had already finished by itself
        // keeps its own code, and Kill returns false.
        constexpr UINT kKilled = 99;
        ::TerminateProcess(m_process.hProcess, kKilled);
        ::WaitForSingleObject(m_process.hProcess, INFINITE);
        DWORD status = 0;
        return ::GetExitCodeProcess(m_process.hProcess, &status) && status == kKilled;
    }

  private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};
#else
class EndlessWriter {
  public:
    // fork returns 0 in the child, which enters the endless write and so never gets back into the
    // test. In the parent it returns the child's id, or -1 on failure, which Started() reports as
    // false.
    explicit EndlessWriter(const wxString& target) : m_child(fork()) {
        if (m_child == 0) {
            WriteWithoutEnd(target);
        }
    }
    bool Started() const { return m_child > 0; }
    bool Kill() {
        // Call this only when Started() is true, since an id of -1 would address every process
        // this one may signal. SIGKILL cannot be caught, so no destructor in the child gets to
        // tidy up; waitpid then collects the child and tells whether a signal ended it.
        kill(m_child, SIGKILL);
        int status = 0;
        waitpid(m_child, &status, 0);
        return WIFSIGNALED(status);
    }

  private:
    pid_t m_child;
};
#endif

TEST(Faults, KilledWriteLeavesThePreviousFileWholeAndNoPartialFileAfterTheNextWrite) {
    TempFolder folder;
    const std::string previous = "the previous post\r\n";
    const wxString target = folder.WriteBytes("ChannelMapsPost.txt", previous);
    const fs::path partial = PathOf(AtomicFileWriter::PartialPathFor(target));

    EndlessWriter writer(target);
    ASSERT_TRUE(writer.Started());
    std::error_code ignored;
    // Waits until more than 8 MiB, over eight chunks, are in the partial file, so that the kill
    // falls in the middle of a write. The wait is limited to 1000 rounds of 10 ms, about ten
    // seconds.
    for (int wait = 0;
         wait < 1000 && !(fs::exists(partial) && fs::file_size(partial, ignored) > (8u << 20));
         ++wait) {
        wxMilliSleep(10);
    }
    EXPECT_TRUE(writer.Kill());
    EXPECT_EQ(ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"), previous);
    EXPECT_TRUE(fs::exists(partial));  // what the killed write left

    // The next writer for the same target uses the same partial path, so the leftover is taken
    // over and is gone after Commit.
    AtomicFileWriter next(target);
    ASSERT_TRUE(next.Write("new\r\n", 5));
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"), "new\r\n");
    EXPECT_TRUE(NoPartialFileIn(folder));
}

#ifdef __WINDOWS__
// The peak working set of this process; each test runs in a fresh process,
// so before the run it is the peak of the start alone.
long PeakResidentKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) {
        return -1;
    }
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

void ResetPeakResident() {}
#else
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line reads like "VmHWM:   5120 kB". The substring starts after the six characters of
        // the label, and stol skips the blanks and stops before the unit, giving 5120.
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

void ResetPeakResident() {
    // Writing 5 sets the recorded peak back to the memory in use now, so what was needed earlier
    // does not hide the growth of the press.
    std::ofstream("/proc/self/clear_refs") << "5";
}
#endif

TEST(Faults, TwoHundredMegabyteMapIsCopiedWithBoundedMemory) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    {
        // Each row has 98 characters and CR LF, 100 bytes in all, so 2,000,000 rows make
        // 200,000,000 bytes. The scope closes the stream, so the whole file is written out before
        // the press reads it.
        std::ofstream map(folder.Path() / ("adpmap-01-" + kVin + ".csv"), std::ios::binary);
        const std::string line(98, 'm');
        for (int n = 0; n < 2'000'000; ++n) {
            map << line << "\r\n";
        }
    }
    ResetPeakResident();
    // The limit applies to the growth from here. It is 4 * 200 * 1024 = 819,200 KiB, while twice
    // the map is about 390,000 KiB, which leaves room for variation but not for a further wide
    // copy.
    const long before = PeakResidentKiB();
    FileAggregator2 aggregator;
    const int lines = RunCopy(aggregator, log, folder.Folder());
    const long peak = PeakResidentKiB();
    const int logLines = static_cast<int>(fixtures::ScanLogLines(kVin, {"01"}).size());
    EXPECT_EQ(lines, logLines + 4 + 2'000'000 + 4);
    // The input is ASCII with CR LF, so its bytes reach the post one for one, and the saved file
    // is larger by exactly the headings and tags of the two blocks.
    EXPECT_EQ(fs::file_size(folder.Path() / "ChannelMapsPost.txt"),
              fs::file_size(folder.Path() / ("adpmap-01-" + kVin + ".csv")) +
                  fs::file_size(folder.Path() / "scan.txt") + 0u +
                  std::string("AutoScan: " + kVin + "\r\n[CODE]\r\n\r\n[/CODE]\r\n").size() +
                  std::string("adpmap-01-" + kVin + ".csv\r\n[CODE]\r\n\r\n[/CODE]\r\n").size());
    // The post's text once and the map's bytes once: about twice the file
    // (measured: 1.95 times on Linux and under Wine). A wide copy of the post
    // would add twice the file on Windows, four times elsewhere.
    EXPECT_LT(peak - before, 4 * 200 * 1024) << "peak grew by " << (peak - before) << " KiB";
}

TEST(Faults, NulBytesBecomeReplacementCharactersAndTheClipboardHoldsEverything) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    // The length is given because of the NULs: 6 + 1 + 5 + 2 + 4 + 1 = 19 bytes, with the last NUL
    // at the very end of the file.
    folder.WriteBytes("adpmap-01-" + kVin + ".csv", std::string("before\0after\r\nlast\0", 19));
    FileAggregator2 aggregator;
    ASSERT_GT(RunCopy(aggregator, log, folder.Folder()), 0);
    const wxString replacement(wxUniChar(0xFFFD));
    EXPECT_TRUE(aggregator.SegmentText(0).Contains("before" + replacement + "after\nlast" +
                                                   replacement + "\n\n[/CODE]\n"));
    // Clipboard text on Windows ends at its first NUL, so a NUL left in the post would cut off
    // everything after it.
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
    const std::string file = ReadFileBytes(folder.Path() / "ChannelMapsPost.txt");
    EXPECT_NE(file.find("before\xEF\xBF\xBD"
                        "after\r\nlast\xEF\xBF\xBD\r\n\r\n[/CODE]\r\n"),
              std::string::npos);
    EXPECT_EQ(file.find('\0'), std::string::npos);
}

TEST(Faults, ValuesAboveTheUnicodeRangeBecomeReplacementCharacters) {
    TempFolder folder;
    const wxString log = WriteScanLog(folder, {"01"});
    // The four bytes have the form of UTF-8 but stand for 0x110000, one above the highest Unicode
    // value. How many replacement characters they give is left open; the checks ask that
    // clipboard, segment and file agree and that the row after them survives.
    folder.WriteBytes("adpmap-01-" + kVin + ".csv",
                      "ok line\r\nbad \xF4\x90\x80\x80 end\r\nlast\r\n");
    FileAggregator2 aggregator;
    const int lines = RunCopy(aggregator, log, folder.Folder());
    ASSERT_GT(lines, 0);
    EXPECT_EQ(ReadClipboardText(), aggregator.SegmentText(0));
    EXPECT_TRUE(aggregator.SegmentText(0).Contains("\nlast\n\n[/CODE]\n"));
    EXPECT_EQ(ReadFileBytes(folder.Path() / "ChannelMapsPost.txt"),
              AsSavedPost(aggregator.SegmentText(0)));
}

}  // namespace
