#include <algorithm>
#include <string>
#include <utility>

#include "CopyRun.h"
#include "folders/AtomicFileWriter.h"
#include "folders/FileFacts.h"
#include "post/ForumLength.h"
#include "post/HiddenIdentifiers.h"
#include "post/PostDivider.h"
#include "post/PostMarking.h"
#include "scanlog/ScanLog.h"
#include "text/LargeText.h"
#include "text/TextFileDecoder.h"

namespace {

// Adds every block of the post to its text, which is the text of the output
// file too, and divides it into segments as it goes. The text is made in one
// string that takes over the memory of the previous post and is sized for
// the whole post at once.
class PostBuilder : public PostOutput {
  public:
    PostBuilder(std::string& previous, const PostStyle& style, PartNumbering numbering,
                std::vector<CopyRun::Segment>& segments, std::vector<int>& lineCounts,
                size_t expectedBytes)
        : m_divider(style, utf8, segments, lineCounts, numbering) {
        utf8.swap(previous);
        utf8.clear();
        ReserveLargeTextAhead(utf8, expectedBytes, m_faulter);
    }

    // Adds the name line, every line of the file and one empty line, marked
    // as the format marks them, with the VIN hidden where `hidden` says so.
    // A file that cannot be read contributes no lines of its own; false for it.
    bool AddBlockOf(const wxString& name, const wxString& path, const HiddenIdentifiers* hidden) {
        std::string nameLine = PostLineUtf8(name);
        if (hidden != nullptr) {
            hidden->HideVin(nameLine);
        }
        m_divider.BeginBlock(nameLine);
        const size_t linesBegin = utf8.size();
        const int lines = m_decoder.AppendFile(path, *this);
        if (hidden != nullptr) {
            hidden->HideVin(utf8.data() + linesBegin, utf8.size() - linesBegin);
        }
        m_divider.EndBlock(lines);
        return m_decoder.ReadTheLastFile();
    }

    // The same for lines already decoded and hidden.
    void AddBlockOfLines(const std::string& nameLine, const std::string& lines, int lineCount) {
        m_divider.BeginBlock(nameLine);
        Expect(lines.size());
        m_divider.AppendLines(lines.data(), lines.size(), lineCount);
        m_divider.EndBlock(lineCount);
    }

    // A file's text that is post text already goes in as the format marks
    // its lines, in one pass.
    void AppendPostText(const char* bytes, size_t size, int lines) override {
        m_divider.AppendLines(bytes, size, lines);
    }

    // False when the post must be built again, numbered as Next() says.
    bool Finish() { return m_divider.Finish(); }
    PartNumbering Next() const { return m_divider.Next(); }
    const std::vector<PostPiece>& Pieces() const { return m_divider.Pieces(); }

    // Makes room for the file's text, growing at least twofold when the
    // estimate for the whole post was short, and lets the divider place the
    // block before its lines arrive.
    void Expect(size_t bytes) override {
        m_divider.ExpectLines(bytes);
        const size_t needed = utf8.size() + PostRoomFor(bytes);
        if (needed > utf8.capacity()) {
            ReserveLargeTextAhead(utf8, std::max(needed, 2 * utf8.capacity()), m_faulter);
        }
    }

  private:
    // Faults the text's fresh memory in beside the work; joined before the
    // text (a member of the base) can give that memory back.
    FreshMemoryFaulter m_faulter;
    PostDivider m_divider;
    TextFileDecoder m_decoder;
};

// The bytes of the post's files and names.
size_t FileBytes(const std::string& logLines, const std::vector<wxString>& mapFiles) {
    size_t bytes = logLines.size();
    for (const wxString& path : mapFiles) {
        bytes += static_cast<size_t>(FileFacts::FileSize(path)) + path.length();
    }
    return bytes;
}

// The size of the post, about: its files' room, with the names and marks.
size_t ExpectedPostBytes(const std::string& logLines, const std::vector<wxString>& mapFiles) {
    size_t bytes = logLines.size() + 4096;
    for (const wxString& path : mapFiles) {
        bytes += PostRoomFor(static_cast<size_t>(FileFacts::FileSize(path))) + path.length();
    }
    return bytes;
}

}  // namespace

int CopyRun::ComposePost(const wxString& logFilePath, const wxString& logFolder,
                         const PostStyle& style) {
    PressOutcome outcome;
    ComposeSaveAndHandOver(
        PressRequestFor(logFilePath, logFolder, m_mapsMeasuringValues, style),
        [this](std::size_t segment) {
            return CopySegment(static_cast<int>(segment)) == kClipboardUnavailable
                       ? HandOver::kUnavailable
                       : HandOver::kCopied;
        },
        outcome);
    if (!outcome.Composed()) {
        return 0;
    }
    if (outcome.handOver == HandOver::kUnavailable) {
        return kClipboardUnavailable;
    }
    return outcome.segmentLines;
}

bool CopyRun::ComposeBlocks(const ScanLogText& log, const std::vector<wxString>& chosenMaps,
                            const PostStyle& style, PartNumbering& numbering) {
    m_unreadableMaps.clear();
    PostBuilder post(m_post, style, numbering, m_segments, m_segmentLineCounts,
                     ExpectedPostBytes(log.lines, chosenMaps));
    std::string firstLine = PostLineUtf8("AutoScan: " + m_vin);
    if (style.hiding.identifiers) {
        const HiddenIdentifiers hidden(m_vin.utf8_string());
        hidden.HideVin(firstLine);
        post.AddBlockOfLines(firstLine, hidden.HideInScanLog(log.lines), log.lineCount);
        for (const wxString& mapFile : chosenMaps) {
            if (!post.AddBlockOf(ExtractFileName(mapFile), mapFile, &hidden)) {
                m_unreadableMaps.push_back(mapFile);
            }
        }
    } else {
        post.AddBlockOfLines(firstLine, log.lines, log.lineCount);
        for (const wxString& mapFile : chosenMaps) {
            if (!post.AddBlockOf(ExtractFileName(mapFile), mapFile, nullptr)) {
                m_unreadableMaps.push_back(mapFile);
            }
        }
    }
    const bool finished = post.Finish();
    m_blocks = post.Pieces();
    m_post.swap(post.utf8);
    numbering = post.Next();
    return finished;
}

bool CopyRun::ComposePostText(const PressRequest& request) {
    const wxString& logFilePath = request.logFilePath;
    const PostStyle& style = request.style;
    // The divider empties the segments as it begins each post.
    m_segments.clear();
    m_segmentLineCounts.clear();
    m_blocks.clear();
    m_lastCopiedSegment.reset();
    m_format = style.format;
    m_segmented = false;
    m_unsavedPostPath.clear();
    m_unreadableMaps.clear();
    if (m_mapFiles.empty()) {
        m_post.clear();
        return false;
    }
    m_mapChoice.KeepFor(logFilePath, m_mapsMeasuringValues);
    m_composed = {logFilePath, request.logFolder, m_vin, m_mapFiles, m_mapsMeasuringValues};
    const std::vector<wxString> chosenMaps = m_mapChoice.Chosen(m_mapFiles);

    const DecodedLog& log = DecodeLog(logFilePath);
    PartNumbering numbering = PartNumbering::Guess(style.limit, FileBytes(log.lines, chosenMaps));
    // Built again only where the part lines need room for a count of other digits.
    while (!ComposeBlocks(log, chosenMaps, style, numbering)) {
    }
    m_log = DecodedLog();  // the press has read the log for the last time
    m_segmented = m_segments.size() > 1;

    m_unsavedPostPath = request.logFolder + kPostFileName;
    m_postFilePath = m_unsavedPostPath;
    return true;
}

FileWriteResult CopyRun::SavePostFile(const std::function<void()>& whileWriting) {
    if (IsPostFileSaved()) {
        if (whileWriting) {
            whileWriting();
        }
        return {true, {m_postFilePath}};
    }
    // Written as a whole and flushed to the disk before it replaces the old file.
    AtomicFileWriter output(m_unsavedPostPath);
    const bool written = output.Write(m_post.data(), m_post.size());
    if (whileWriting) {
        whileWriting();
    }
    if (!written || !output.Commit()) {
        return {false, output.Failure()};
    }
    m_unsavedPostPath.clear();
    return {true, {m_postFilePath}};
}

std::string CopyRun::SegmentBytes(size_t index) const {
    const Segment& segment = m_segments.at(index);
    std::string bytes;
    ReserveLargeText(bytes, segment.size);
    bytes.assign(m_post, segment.begin, segment.size);
    return bytes;
}

wxString CopyRun::TextOfPostBytes(const char* bytes, size_t size) {
    std::string lines;
    ReserveLargeText(lines, size);
    const char* const end = bytes + size;
    for (const char* p = bytes; p < end;) {
        const char* const cr = std::find(p, end, '\r');
        lines.append(p, cr);
        p = cr + (cr < end ? 1 : 0);
    }
    return wxString::FromUTF8Unchecked(lines.data(), lines.size());
}

wxString CopyRun::SegmentText(size_t index) const {
    const Segment& segment = m_segments.at(index);
    return TextOfPostBytes(m_post.data() + segment.begin, segment.size);
}

HandOver CopyRun::HandToSink(std::size_t index, const SegmentSink& sink) const {
    if (!sink) {
        return HandOver::kNotAsked;
    }
    return sink(SegmentBytes(index)) ? HandOver::kCopied : HandOver::kUnavailable;
}

wxString CopyRun::BlockName(size_t index) const {
    const PostPiece& block = m_blocks.at(index);
    const size_t lineEnd = m_post.find("\r\n", block.begin);
    const std::string name = PostMarking(m_format).NameOf(
        std::string_view(m_post).substr(block.begin, lineEnd - block.begin));
    return wxString::FromUTF8(name.data(), name.size());
}

size_t CopyRun::BlockLength(size_t index) const {
    const PostPiece& block = m_blocks.at(index);
    return PostMarking(m_format).Count(m_post.data() + block.begin, block.size).length;
}

size_t CopyRun::PostLength() const {
    return PostMarking(m_format).Count(m_post.data(), m_post.size()).length;
}

int CopyRun::CopySegment(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_segments.size()) {
        return 0;
    }
    const auto segment = static_cast<size_t>(index);
    return HandOverSegment(segment) ? m_segmentLineCounts[segment] : kClipboardUnavailable;
}
