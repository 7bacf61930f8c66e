#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "folders/FileFailures.h"
#include "post/PostStyle.h"

// Where a copied segment goes, as the post's file holds it (UTF-8, lines
// ended by CR LF): the system clipboard in the window. False when it could
// not go there and nothing was copied.
using SegmentSink = std::function<bool(std::string segmentBytes)>;

// The steps of a press, told to a request's observer as each ends.
enum class PressStep {
    kVinRead,       // the log read and its VIN checked
    kMapsFound,     // the folder listed and the maps found
    kTextComposed,  // the post's text made and divided, before it is saved
    kHandingOver,   // the segment is about to go to the sink, while the file is written
    kHandedOver,    // the sink has it
};

// Everything a press of "Copy!" asks: the scan log, the folder of its maps,
// the mode, the post's style (its limit, format and hiding), and which
// segment (from 0) is handed over once the post is composed. The maps left
// out in Post Contents stay left out for the same log in the same mode.
struct PressRequest {
    wxString logFilePath;
    wxString logFolder;
    bool measuringValues = false;
    PostStyle style;
    std::size_t segment = 0;
    // Told of each step as it ends (for timing them); may be empty.
    std::function<void(PressStep)> onStep;
};

// The request of a press of the log in the folder and the mode, its post
// made in `style`: the window's and the command line's alike.
PressRequest PressRequestFor(const wxString& logFilePath, const wxString& logFolder,
                             bool measuringValues, const PostStyle& style);

// What became of a press.
enum class PressResult {
    kNoValidVin,     // the log names no VIN of 17 characters: nothing is composed
    kNoMatchingMap,  // no map of the mode carries the VIN and an address
    kNoSuchSegment,  // composed, but the post has no segment of that number: not saved
    kComposed,       // composed and saved (or its failure below), the segment handed over
};

// What became of handing a segment to a sink.
enum class HandOver {
    kNotAsked,     // no sink was given
    kCopied,       // the sink took it
    kUnavailable,  // the sink could not take it (the clipboard could not be opened)
};

// The value a press returns: what happened, the counts, the segments and the
// blocks, whether the post file was saved, and what failed on the way.
struct PressOutcome {
    PressResult result = PressResult::kNoValidVin;
    // The map files found, and how many of them the user's choice left out.
    int mapsFound = 0;
    int mapsLeftOut = 0;
    // The segment handed over (from 0), its line count, and whether the sink took it.
    std::size_t segment = 0;
    int segmentLines = 0;
    HandOver handOver = HandOver::kNotAsked;
    // The line count of each segment; more than one: the post is divided.
    std::vector<int> segmentLineCounts;
    // The blocks of the post and the parts of divided ones.
    std::size_t blockCount = 0;
    // Where the post is saved, and whether it was.
    wxString postFilePath;
    bool postFileSaved = false;
    // Why the post file was not saved, where the engine knows more than the toolkit said.
    std::optional<FileWriteFailure> postFileFailure;
    // The maps whose text could not be read: they are in the post without lines.
    std::vector<wxString> unreadableMaps;
    // A folder that could not be listed.
    std::optional<ListingFailure> listingFailure;

    bool Composed() const { return result == PressResult::kComposed; }
    bool Divided() const { return segmentLineCounts.size() > 1; }
    int SegmentCount() const { return static_cast<int>(segmentLineCounts.size()); }
};

// What became of copying one segment of the last post again.
struct SegmentCopy {
    // False when there is no post or no such segment: nothing was copied.
    bool found = false;
    int lines = 0;
    HandOver handOver = HandOver::kNotAsked;
    // A post that could not be saved before is saved now; why not, again.
    bool postFileSaved = false;
    std::optional<FileWriteFailure> postFileFailure;
};
