#pragma once

#include <wx/string.h>

#include "post/MapChoice.h"
#include "post/PostDivider.h"
#include "post/PostLimit.h"
#include "scanlog/ScanLog.h"

#include <functional>
#include <string>
#include <vector>

// Carries one copy run: the vehicle's VIN, the addresses of the picked log
// file, the matching map files and the composed post with its segments. The
// members keep the last run's values so that further presses of "Copy!" can
// copy further segments without reading any file.
//
// The run knows no window system: a segment it copies is handed to
// HandOverSegment, which the program's own run (FileAggregator2) makes put
// it on the system clipboard; a run of its own hands it to nobody.
class CopyRun {
  public:
    // Returned by CopySegment (and so by ComposePost) when the segment could
    // not be handed over (the system clipboard could not be opened) and
    // nothing was copied.
    static constexpr int kClipboardUnavailable = -1;
    // Returned by ComposeChosenPost when the scan log no longer names the
    // VIN of its post (changed or gone since): nothing is composed.
    static constexpr int kVinNotValid = -2;
    // By default a segment is closed once its line count exceeds this at the
    // end of a map block.
    static constexpr int kSegmentLineLimit = PostLimit::kLines;

    CopyRun() = default;
    virtual ~CopyRun() = default;
    CopyRun(const CopyRun&) = delete;
    CopyRun& operator=(const CopyRun&) = delete;

    void ReadVin(const wxString& logFilePath);
    bool IsVinValid() const;
    static wxString ExtractFileName(const wxString& path);

    static std::vector<wxString> ReadAddresses(const wxString& path);
    int FindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues);

    // Composes the post of the maps found that the choice keeps, divided as
    // `limit` says (with the VIN's serial and the license plate hidden when
    // `hideIdentifiers`), writes it to its file and copies its first
    // segment; returns that segment's line count.
    int ComposePost(const wxString& logFilePath, const wxString& logFolder,
                    PostLimit limit = PostLimit::Lines(), bool hideIdentifiers = false);
    // The same composition, kept in memory alone: nothing is written or
    // copied (SavePostFile writes it). False, with no post, when no map was
    // found.
    bool ComposePostText(const wxString& logFilePath, const wxString& logFolder,
                         PostLimit limit = PostLimit::Lines(), bool hideIdentifiers = false);
    // Composes the last post again, from the same scan log and maps, after a
    // change of the choice of maps; the same as ComposePost otherwise.
    // Returns 0 and does nothing before any post, kVinNotValid when the log
    // no longer holds the post's VIN.
    int ComposeChosenPost(PostLimit limit, bool hideIdentifiers);
    // Every map found for the last post, those left out by the choice too.
    const std::vector<wxString>& PostMapFiles() const { return m_composed.mapFiles; }
    // How many of them the choice leaves out.
    int LeftOutMapCount() const { return m_mapChoice.LeftOutOf(m_composed.mapFiles); }
    // Writes the composed post to "ChannelMapsPost.txt" in the log folder of
    // its press. A failure is logged and remembered, and the next call
    // tries again; true once the file holds the post. `whileWriting`, when
    // given, is called once, while the system writes the post to the disk.
    bool SavePostFile(const std::function<void()>& whileWriting = {});
    bool IsPostFileSaved() const { return m_unsavedPostPath.empty(); }
    // Where the last post is, or is to be, saved; empty before any.
    const wxString& PostFilePath() const { return m_postFilePath; }
    // Hands the segment over; returns its line count, 0 for no such
    // segment, kClipboardUnavailable when it could not be handed over.
    int CopySegment(int index) const;

    // Where a segment lies in the post's text.
    using Segment = PostSegment;
    // The text of a segment as it goes to the clipboard: its lines, each
    // ended with a line feed.
    wxString SegmentText(size_t index) const;
    // The segment as the post's file holds it: UTF-8, lines ended by CR LF.
    std::string SegmentBytes(size_t index) const;
    // The toolkit text of bytes of the post, its line ends made line feeds
    // (every CR of the post is the one of a CR LF).
    static wxString TextOfPostBytes(const char* bytes, size_t size);

    bool m_segmented = false;
    // The maps left out of the post by the user's choice.
    MapChoice m_mapChoice;
    wxString m_vin;
    std::vector<wxString> m_addresses;
    std::vector<wxString> m_mapFiles;
    // The whole post, held once, as the bytes of "ChannelMapsPost.txt": UTF-8,
    // every line ended with CR LF. The segments are parts of it, and their
    // toolkit strings are made only when a segment is copied: the post in
    // wide characters would take four times the memory (twice on Windows),
    // and fresh memory is most of what a first press costs.
    std::string m_post;
    std::vector<Segment> m_segments;
    std::vector<int> m_segmentLineCounts;
    // The blocks of the post, and the parts of divided ones, in its order.
    std::vector<PostPiece> m_blocks;
    // A block's name line, as the post shows it, and its forum length.
    wxString BlockName(size_t index) const;
    size_t BlockLength(size_t index) const;

  protected:
    // Where a copied segment goes; false when it could not go there.
    virtual bool HandOverSegment(size_t /*index*/) const { return true; }

  private:
    // The scan log as its post lines (UTF-8, CR LF), decoded once by ReadVin
    // and used again by FindMapFiles and ComposePost of the same press.
    struct DecodedLog : ScanLogText {
        wxString path;
    };
    const DecodedLog& DecodeLog(const wxString& path);
    static DecodedLog Decoded(const wxString& path);
    // What the last post was composed of, to compose it again.
    struct ComposedFrom {
        wxString logFilePath;
        wxString logFolder;
        wxString vin;
        std::vector<wxString> mapFiles;
        bool measuringValues = false;
    };
    DecodedLog m_log;
    // The mode of the maps that FindMapFiles found last.
    bool m_mapsMeasuringValues = false;
    ComposedFrom m_composed;
    wxString m_unsavedPostPath;
    wxString m_postFilePath;
};
