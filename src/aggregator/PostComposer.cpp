#include <wx/log.h>

#include <algorithm>
#include <string>
#include <utility>

#include "AtomicFileWriter.h"
#include "FileAggregator2.h"
#include "TextFileDecoder.h"

namespace {

// Adds every line of the post to the output file and to the current segment
// at once, and closes segments at the end of map blocks that take them over
// the line limit. Decoded text arrives in small chunks: the wide text is
// appended to the current segment's string, which takes over the memory of
// the previous post's segment at the same place when there is one, and the
// UTF-8 text streams into the output file.
class PostBuilder : public PostOutput {
  public:
    PostBuilder(const wxString& outputPath, std::vector<wxString>& segments,
                std::vector<int>& lineCounts, std::vector<wxString>& spare, size_t mapFileCount)
        : m_output(outputPath), m_segments(segments), m_lineCounts(lineCounts), m_spare(spare) {
        // Toolkit strings are deep copies: the list must never grow by copying
        // them. Every closed segment holds at least one map block.
        m_segments.reserve(mapFileCount + 1);
        m_lineCounts.reserve(mapFileCount + 1);
        StartSegment();
    }

    void AddLine(const wxString& line) {
        AppendPostLine(line, *this);
        ++m_lineCount;
    }

    // Adds "[CODE]", every line of the file, one empty line and "[/CODE]".
    // A file that cannot be read contributes no lines of its own.
    void AddCodeBlockOf(const wxString& path) {
        AddLine("[CODE]");
        Drain();
        m_lineCount += m_decoder.AppendFile(path, *this);
        AddLine(wxString());
        AddLine("[/CODE]");
    }

    bool CloseSegmentIfOverLimit() {
        if (m_lineCount <= FileAggregator2::kSegmentLineLimit) {
            return false;
        }
        CloseSegment();
        StartSegment();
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
        Drain();
        return m_output.Commit();
    }

    // Makes room for the file's text in the segment at once (a byte gives at
    // most one character), growing at least twofold, so that a large file is
    // not copied again and again as the segment grows.
    void Expect(size_t bytes) override {
        const size_t needed = m_current.length() + wide.Size() + bytes + 64;
        if (needed > m_current.capacity()) {
            m_current.reserve(std::max(needed, 2 * m_current.capacity()));
        }
    }

    void Drain() override {
        m_current.append(wide.Data(), wide.Size());
        wide.Clear();
        m_output.Write(utf8.data(), utf8.size());
        utf8.clear();
    }

  private:
    // The previous post's segments are taken in order, so that each usually
    // has room for the new one at the same place.
    void StartSegment() {
        m_current = wxString();
        if (m_nextSpare < m_spare.size()) {
            m_current.swap(m_spare[m_nextSpare++]);
            m_current.clear();
        }
        m_lineCount = 0;
    }

    void CloseSegment() {
        Drain();
        m_segments.emplace_back();
        m_segments.back().swap(m_current);
        m_lineCounts.push_back(m_lineCount);
    }

    AtomicFileWriter m_output;
    std::vector<wxString>& m_segments;
    std::vector<int>& m_lineCounts;
    std::vector<wxString>& m_spare;
    size_t m_nextSpare = 0;
    TextFileDecoder m_decoder;
    wxString m_current;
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
    bool written = false;
    {
        PostBuilder post(outputPath, m_segments, m_segmentLineCounts, spare, m_mapFiles.size());
        post.AddLine("AutoScan: " + m_vin);
        post.AddCodeBlockOf(logFilePath);
        for (const wxString& mapFile : m_mapFiles) {
            post.AddLine(ExtractFileName(mapFile));
            post.AddCodeBlockOf(mapFile);
            post.CloseSegmentIfOverLimit();
        }
        post.Finish();
        written = post.CommitOutput();
    }  // the build buffers are gone before the clipboard takes its copy
    spare.clear();
    m_segmented = m_segments.size() > 1;

    if (!written) {
        wxLogError("Could not write \"%s\"; the post was not saved to a file.", outputPath);
    }

    const int copied = CopySegment(0);
    if (copied == kClipboardUnavailable) {
        return kClipboardUnavailable;
    }
    return m_segmentLineCounts.front();
}
