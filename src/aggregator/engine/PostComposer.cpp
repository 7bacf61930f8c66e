#include <algorithm>
#include <string>
#include <utility>

#include "CopyRun.h"
#include "folders/AtomicFileWriter.h"
#include "folders/FileFacts.h"
#include "post/ForumLength.h"
#include "post/HidingFileOutput.h"
#include "post/PostDivider.h"
#include "post/PostHider.h"
#include "post/PostMarking.h"
#include "scanlog/ScanLog.h"
#include "text/LargeText.h"
#include "text/TextFileDecoder.h"

namespace {

// Adds the block of a map file: its name line and its lines as the decoder
// reads them, hidden as `hider` says. The VIN alone is hidden in place in
// the post; where there are words, which may change the text's length, the
// text is hidden as it goes into the post (HidingFileOutput, which gathers
// what it must in `gathered`). A file that cannot be read contributes no
// lines of its own; false for it.
bool AddFileBlock(PostDivider& post, TextFileDecoder& decoder, const wxString& name,
                  const wxString& path, PostHider& hider, std::string& gathered) {
    post.BeginBlock(hider.Name(PostLineUtf8(name)));
    int lines = 0;
    if (hider.HidesWords()) {
        HidingFileOutput hiding(post, hider, gathered);
        lines = decoder.AppendFile(path, hiding);
        hiding.Finish();
    } else {
        lines = decoder.AppendFile(path, post);
        if (hider.HidesAnything()) {
            post.EditBlockLines(
                [&hider](char* bytes, size_t size) { hider.HideVinInPlace(bytes, size); });
        }
    }
    post.EndBlock(lines);
    return decoder.ReadTheLastFile();
}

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
    // The post's text is made in the memory of the previous post, sized for
    // the whole post at once.
    PostDivider post(style, std::move(m_post), numbering, ExpectedPostBytes(log.lines, chosenMaps));
    TextFileDecoder decoder;
    PostHider hider(m_vin, style.hiding);
    std::string gathered;
    // The mark "AutoScan: " is never hidden; the VIN after it is.
    const std::string firstLine = PostLineUtf8("AutoScan: ") + hider.Name(PostLineUtf8(m_vin));
    if (hider.HidesAnything()) {
        post.AddBlockOfLines(firstLine, hider.ScanLog(log.lines), log.lineCount);
    } else {
        post.AddBlockOfLines(firstLine, log.lines, log.lineCount);
    }
    for (const wxString& mapFile : chosenMaps) {
        if (!AddFileBlock(post, decoder, ExtractFileName(mapFile), mapFile, hider, gathered)) {
            m_unreadableMaps.push_back(mapFile);
        }
    }
    m_hiddenCounts = hider.Counts();
    const bool finished = post.Finish();
    numbering = post.Next();
    m_post = post.Take();
    return finished;
}

bool CopyRun::ComposePostText(const PressRequest& request) {
    const wxString& logFilePath = request.logFilePath;
    const PostStyle& style = request.style;
    m_lastCopiedSegment.reset();
    m_format = style.format;
    m_segmented = false;
    m_unsavedPostPath.clear();
    m_unreadableMaps.clear();
    m_hiddenCounts = HiddenCounts();
    if (m_mapFiles.empty()) {
        m_post = DividedPost();
        return false;
    }
    m_mapChoice.KeepFor(logFilePath, m_mapsMeasuringValues);
    m_composed = {logFilePath, request.logFolder,     m_vin,
                  m_mapFiles,  m_mapsMeasuringValues, request.style.hiding};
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
    const bool written = output.Write(m_post.text.data(), m_post.text.size());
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
    bytes.assign(m_post.text, segment.begin, segment.size);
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
    return TextOfPostBytes(m_post.text.data() + segment.begin, segment.size);
}

HandOver CopyRun::HandToSink(std::size_t index, const SegmentSink& sink) const {
    if (!sink) {
        return HandOver::kNotAsked;
    }
    return sink(SegmentBytes(index)) ? HandOver::kCopied : HandOver::kUnavailable;
}

wxString CopyRun::BlockName(size_t index) const {
    const PostPiece& block = m_post.pieces.at(index);
    const std::string& post = m_post.text;
    const size_t lineEnd = post.find("\r\n", block.begin);
    const std::string name = PostMarking(m_format).NameOf(
        std::string_view(post).substr(block.begin, lineEnd - block.begin));
    return wxString::FromUTF8(name.data(), name.size());
}

size_t CopyRun::BlockLength(size_t index) const {
    const PostPiece& block = m_post.pieces.at(index);
    return PostMarking(m_format).Count(m_post.text.data() + block.begin, block.size).length;
}

size_t CopyRun::PostLength() const {
    return PostMarking(m_format).Count(m_post.text.data(), m_post.text.size()).length;
}

int CopyRun::CopySegment(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_segments.size()) {
        return 0;
    }
    const auto segment = static_cast<size_t>(index);
    return HandOverSegment(segment) ? m_segmentLineCounts[segment] : kClipboardUnavailable;
}
