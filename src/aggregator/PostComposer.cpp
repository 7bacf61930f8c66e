#include <wx/log.h>

#include <string>
#include <utility>

#include "FileAggregator2.h"
#include "PostFileWriter.h"
#include "TextFileDecoder.h"

namespace {

// Adds every line of the post to the output file and to the current segment
// at once, and closes segments at the end of map blocks that take them over
// the line limit. The current segment is built in one reused wide buffer and
// copied once into its toolkit string when it is closed; the output file is
// streamed in UTF-8.
class PostBuilder {
  public:
    // `spare` holds the segments of the previous post: their memory is reused
    // for the new segments instead of fresh memory.
    PostBuilder(const wxString& outputPath, std::vector<wxString>& segments,
                std::vector<int>& lineCounts, std::vector<wxString>& spare, size_t mapFileCount)
        : m_output(outputPath), m_segments(segments), m_lineCounts(lineCounts), m_spare(spare) {
        m_utf8.reserve(kOutputChunk + (64 << 10));
        // Toolkit strings are deep copies: the list must never grow by copying
        // them. Every closed segment holds at least one map block.
        m_segments.reserve(mapFileCount + 1);
        m_lineCounts.reserve(mapFileCount + 1);
    }

    void AddLine(const wxString& line) {
        AppendPostLine(line, m_text, m_utf8);
        ++m_lineCount;
        FlushOutputIfLarge();
    }

    // Adds "[CODE]", every line of the file, one empty line and "[/CODE]".
    // A file that cannot be read contributes no lines of its own.
    void AddCodeBlockOf(const wxString& path) {
        AddLine("[CODE]");
        m_lineCount += m_decoder.AppendFile(path, m_text, m_utf8);
        FlushOutputIfLarge();
        AddLine(wxString());
        AddLine("[/CODE]");
    }

    bool CloseSegmentIfOverLimit() {
        if (m_lineCount <= FileAggregator2::kSegmentLineLimit) {
            return false;
        }
        CloseSegment();
        return true;
    }

    // Keeps the last segment, unless it is empty because the previous block
    // closed a segment exactly at the end of the post.
    void Finish() {
        if (m_lineCount > 0 || m_segments.empty()) {
            CloseSegment();
        }
    }

    bool CommitOutput() {
        m_output.Append(m_utf8);
        m_utf8.clear();
        return m_output.Commit();
    }

  private:
    static constexpr size_t kOutputChunk = 1 << 20;

    void FlushOutputIfLarge() {
        if (m_utf8.size() >= kOutputChunk) {
            m_output.Append(m_utf8);
            m_utf8.clear();
        }
    }

    void CloseSegment() {
        // The previous post's segments are taken in order, so that each usually
        // has room for the new one at the same place.
        m_segments.emplace_back();
        if (m_nextSpare < m_spare.size()) {
            m_segments.back().swap(m_spare[m_nextSpare++]);
        }
        m_segments.back().assign(m_text.Data(), m_text.Size());
        m_lineCounts.push_back(m_lineCount);
        m_text.Clear();
        m_lineCount = 0;
    }

    PostFileWriter m_output;
    std::vector<wxString>& m_segments;
    std::vector<int>& m_lineCounts;
    std::vector<wxString>& m_spare;
    size_t m_nextSpare = 0;
    TextFileDecoder m_decoder;
    WideTextBuffer m_text;
    std::string m_utf8;
    int m_lineCount = 0;
};

}  // namespace

int FileAggregator2::ComposePost(const wxString& logFilePath, const wxString& logFolder) {
    std::vector<wxString> spare;
    spare.swap(m_segments);
    m_segmentLineCounts.clear();
    m_segmented = false;
    if (m_mapFiles.empty()) {
        return 0;
    }

    const wxString outputPath = logFolder + "ChannelMapsPost.txt";
    PostBuilder post(outputPath, m_segments, m_segmentLineCounts, spare, m_mapFiles.size());

    post.AddLine("AutoScan: " + m_vin);
    post.AddCodeBlockOf(logFilePath);

    for (const wxString& mapFile : m_mapFiles) {
        post.AddLine(ExtractFileName(mapFile));
        post.AddCodeBlockOf(mapFile);
        post.CloseSegmentIfOverLimit();
    }
    post.Finish();
    m_segmented = m_segments.size() > 1;

    if (!post.CommitOutput()) {
        wxLogError("Could not write \"%s\"; the post was not saved to a file.", outputPath);
    }

    const int copied = CopySegment(0);
    if (copied == kClipboardUnavailable) {
        return kClipboardUnavailable;
    }
    return m_segmentLineCounts.front();
}
