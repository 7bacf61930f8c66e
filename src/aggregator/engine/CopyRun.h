#pragma once

#include <wx/string.h>

#include "PostContents.h"
#include "Press.h"
#include "post/CharacterDivision.h"
#include "post/DividedPost.h"
#include "post/MapChoice.h"
#include "post/PostStyle.h"
#include "scanlog/ScanLog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Carries one copy run: the vehicle's VIN, the addresses of the picked log
// file, the matching map files and the composed post with its segments. The
// members keep the last run's values so that further presses of "Copy!" can
// copy further segments without reading any file.
//
// The run knows no window system. The window, the command line and the
// tools ask it through a few operations: Press (the whole press), ChooseMap
// (the last post again with a map left out or put back), CopySegmentTo,
// Contents (what Post Contents lists) and NextSegment, and read the values
// they return. A segment goes where the caller's SegmentSink puts it; the
// older CopySegment and ComposePost hand it to HandOverSegment, which the
// program's own run (FileAggregator2) makes put it on the system clipboard.
class CopyRun {
  private:
    // The last post, its one owner: its text as the bytes of
    // "ChannelMapsPost.txt" (UTF-8, every line ended with CR LF), its
    // segments and its blocks. The segments are parts of the text, and their
    // toolkit strings are made only when a segment is copied: the post in
    // wide characters would take four times the memory (twice on Windows),
    // and fresh memory is most of what a first press costs.
    DividedPost m_post;

  public:
    // Returned by CopySegment (and so by ComposePost) when the segment could
    // not be handed over (the system clipboard could not be opened) and
    // nothing was copied.
    static constexpr int kClipboardUnavailable = -1;

    CopyRun() = default;
    virtual ~CopyRun() = default;
    CopyRun(const CopyRun&) = delete;
    CopyRun& operator=(const CopyRun&) = delete;

    // A whole press: the VIN of the log, then the maps of the mode in the
    // folder, then the post composed, saved and the requested segment handed
    // to `sink` while the system writes the file (to nobody without a sink).
    PressOutcome Press(const PressRequest& request, const SegmentSink& sink = {});
    // The last post composed again, from the same scan log and maps, with
    // `mapFile` left out (`chosen` false) or put back, in `style`; saved and
    // its first segment handed to `sink`, as a press does. kNoValidVin, with
    // the post and the choice as they were, when the log no longer names the
    // post's car; kNoMatchingMap before any post.
    PressOutcome ChooseMap(const wxString& mapFile, bool chosen, const PostStyle& style,
                           const SegmentSink& sink = {});
    // Hands segment `index` (from 0) of the last post to `sink`, saving first
    // a post that could not be saved before (held open by another program,
    // say). Remembered as the segment copied last when the sink took it.
    SegmentCopy CopySegmentTo(std::size_t index, const SegmentSink& sink);
    // The segment after the one copied last (the first where none of this
    // post was), while the post is divided and one follows.
    std::optional<std::size_t> NextSegment() const;
    // What went into the last post: its blocks, every map found, the totals.
    PostContents Contents() const;

    // The last post as its file holds it: UTF-8, lines ended by CR LF.
    const std::string& PostBytes() const { return m_post.text; }
    // A segment as the post's file holds it.
    std::string SegmentBytes(size_t index) const;
    // The text of a segment as it goes to the clipboard: its lines, each
    // ended with a line feed.
    wxString SegmentText(size_t index) const;
    // The toolkit text of bytes of the post, its line ends made line feeds
    // (every CR of the post is the one of a CR LF).
    static wxString TextOfPostBytes(const char* bytes, size_t size);

    void ReadVin(const wxString& logFilePath);
    bool IsVinValid() const;
    static wxString ExtractFileName(const wxString& path);

    static std::vector<wxString> ReadAddresses(const wxString& path);
    int FindMapFiles(const wxString& logFilePath, const wxString& logFolder, bool measuringValues);

    // Composes the post of the maps found that the choice keeps in `style`,
    // writes it to its file and copies its first segment, as a press does;
    // returns that segment's line count.
    int ComposePost(const wxString& logFilePath, const wxString& logFolder,
                    const PostStyle& style = {});
    // Hands the segment over; returns its line count, 0 for no such
    // segment, kClipboardUnavailable when it could not be handed over.
    int CopySegment(int index) const;

    // Where a segment lies in the post's text.
    using Segment = PostSegment;

    bool m_segmented = false;
    wxString m_vin;
    std::vector<wxString> m_addresses;
    std::vector<wxString> m_mapFiles;
    // The last post's segments and their line counts, as the post holds them.
    const std::vector<Segment>& m_segments = m_post.segments;
    const std::vector<int>& m_segmentLineCounts = m_post.lineCounts;

  protected:
    // Where a segment copied by CopySegment goes; false when it could not go there.
    virtual bool HandOverSegment(size_t /*index*/) const { return true; }

  private:
    // The scan log as its post lines (UTF-8, CR LF), decoded once by ReadVin
    // and used again by FindMapFiles and the composition of the same press.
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

    // The composition, kept in memory alone: nothing is written or copied.
    // False, with no post, when no map was found.
    bool ComposePostText(const PressRequest& request);
    // Builds the post's text from the log and the maps, numbered as
    // `numbering` says; false, with `numbering` as the divider learnt it,
    // when it must be built again.
    bool ComposeBlocks(const ScanLogText& log, const std::vector<wxString>& chosenMaps,
                       const PostStyle& style, PartNumbering& numbering);
    // Composes, saves and hands segment `segment` to `hand` while the file
    // is written; fills the outcome's post and segment facts.
    void ComposeSaveAndHandOver(const PressRequest& request,
                                const std::function<HandOver(std::size_t)>& hand,
                                PressOutcome& outcome);
    // Writes the composed post to "ChannelMapsPost.txt" in the log folder of
    // its press, unless it is there already. A failure is remembered, and
    // the next call tries again. `whileWriting`, when given, is called once,
    // while the system writes the post to the disk.
    FileWriteResult SavePostFile(const std::function<void()>& whileWriting = {});
    bool IsPostFileSaved() const { return m_unsavedPostPath.empty(); }
    HandOver HandToSink(std::size_t index, const SegmentSink& sink) const;
    // Hands segment `index` over with `hand`, remembering it as the segment
    // copied last when it was taken.
    HandOver HandOverAndRecord(std::size_t index, const std::function<HandOver(std::size_t)>& hand);
    int LeftOutMapCount() const { return m_mapChoice.LeftOutOf(m_composed.mapFiles); }
    // A block's name line, as the post shows it, and its forum length.
    wxString BlockName(size_t index) const;
    size_t BlockLength(size_t index) const;
    // The whole post's length, its part lines with it, as its format counts.
    size_t PostLength() const;

    // The maps left out of the post by the user's choice.
    MapChoice m_mapChoice;
    // The format the last post was marked in.
    PostFormat m_format = PostStyle().format;
    DecodedLog m_log;
    // The mode of the maps that FindMapFiles found last.
    bool m_mapsMeasuringValues = false;
    ComposedFrom m_composed;
    wxString m_unsavedPostPath;
    wxString m_postFilePath;
    // What the last composition and listing met on the way.
    std::vector<wxString> m_unreadableMaps;
    std::optional<ListingFailure> m_listingFailure;
    // The segment (from 0) of the last post that a sink took last; none
    // while no segment of it was taken.
    std::optional<std::size_t> m_lastCopiedSegment;
};
