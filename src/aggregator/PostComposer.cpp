#include <wx/log.h>
#include <wx/textfile.h>

#include <utility>

#include "FileAggregator2.h"
#include "PostFileWriter.h"
#include "TextFileReader.h"

namespace {

// Adds every line of the post to the output file and to the current segment
// at once, and closes segments at the end of map blocks that take them over
// the line limit.
class PostBuilder {
  public:
    PostBuilder(const wxString& outputPath, std::vector<wxString>& segments,
                std::vector<int>& lineCounts)
        : m_output(outputPath), m_segments(segments), m_lineCounts(lineCounts) {}

    void AddLine(const wxString& line) {
        m_output.AddLine(line);
        m_text += line;
        m_text += '\n';
        ++m_lineCount;
    }

    // Adds "[CODE]", every line of the file, one empty line and "[/CODE]".
    // A file that cannot be read contributes no lines of its own.
    void AddCodeBlockOf(const wxString& path) {
        AddLine("[CODE]");
        wxTextFile file;
        OpenTextFileForReading(file, path);
        for (size_t n = 0; n < file.GetLineCount(); ++n) {
            AddLine(file.GetLine(n));
        }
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

    bool CommitOutput() { return m_output.Commit(); }

  private:
    void CloseSegment() {
        m_segments.push_back(std::move(m_text));
        m_lineCounts.push_back(m_lineCount);
        m_text = wxString();
        m_lineCount = 0;
    }

    PostFileWriter m_output;
    std::vector<wxString>& m_segments;
    std::vector<int>& m_lineCounts;
    wxString m_text;
    int m_lineCount = 0;
};

}  // namespace

int FileAggregator2::ComposePost(const wxString& logFilePath, const wxString& logFolder) {
    m_segments.clear();
    m_segmentLineCounts.clear();
    m_segmented = false;
    if (m_mapFiles.empty()) {
        return 0;
    }

    const wxString outputPath = logFolder + "ChannelMapsPost.txt";
    PostBuilder post(outputPath, m_segments, m_segmentLineCounts);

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
