// The engine's door: a whole press, the last post again with another choice
// of maps, a segment copied again, and the segment that comes next.
#include "CopyRun.h"

namespace {

void TellStep(const PressRequest& request, PressStep step) {
    if (request.onStep) {
        request.onStep(step);
    }
}

}  // namespace

PressRequest PressRequestFor(const wxString& logFilePath, const wxString& logFolder,
                             bool measuringValues, const PostStyle& style) {
    PressRequest request;
    request.logFilePath = logFilePath;
    request.logFolder = logFolder;
    request.measuringValues = measuringValues;
    request.style = style;
    return request;
}

PressOutcome CopyRun::Press(const PressRequest& request, const SegmentSink& sink) {
    PressOutcome outcome;
    ReadVin(request.logFilePath);
    TellStep(request, PressStep::kVinRead);
    if (!IsVinValid()) {
        outcome.result = PressResult::kNoValidVin;
        return outcome;
    }
    outcome.mapsFound =
        FindMapFiles(request.logFilePath, request.logFolder, request.measuringValues);
    outcome.listingFailure = m_listingFailure;
    TellStep(request, PressStep::kMapsFound);
    if (outcome.mapsFound == 0) {
        outcome.result = PressResult::kNoMatchingMap;
        return outcome;
    }
    ComposeSaveAndHandOver(
        request, [this, &sink](std::size_t segment) { return HandToSink(segment, sink); }, outcome);
    return outcome;
}

PressOutcome CopyRun::ChooseMap(const wxString& mapFile, bool chosen, const PostStyle& style,
                                const SegmentSink& sink) {
    PressOutcome outcome;
    if (m_composed.mapFiles.empty()) {
        outcome.result = PressResult::kNoMatchingMap;
        return outcome;
    }
    // A later press that failed may have read another log: the post is made
    // of what it was made of before. The log is read again as a press reads
    // it, and must still name the car of its maps.
    const ComposedFrom from = m_composed;
    ReadVin(from.logFilePath);
    const bool sameCar = m_vin == from.vin;
    m_vin = from.vin;
    if (!sameCar) {
        m_log = DecodedLog();
        outcome.result = PressResult::kNoValidVin;
        return outcome;
    }
    m_mapChoice.SetLeftOut(mapFile, !chosen);
    m_mapFiles = from.mapFiles;
    m_mapsMeasuringValues = from.measuringValues;
    outcome.mapsFound = static_cast<int>(m_mapFiles.size());
    const PressRequest request =
        PressRequestFor(from.logFilePath, from.logFolder, from.measuringValues, style);
    ComposeSaveAndHandOver(
        request, [this, &sink](std::size_t segment) { return HandToSink(segment, sink); }, outcome);
    return outcome;
}

void CopyRun::ComposeSaveAndHandOver(const PressRequest& request,
                                     const std::function<HandOver(std::size_t)>& hand,
                                     PressOutcome& outcome) {
    ComposePostText(request);
    TellStep(request, PressStep::kTextComposed);
    outcome.mapsLeftOut = LeftOutMapCount();
    outcome.segmentLineCounts = m_segmentLineCounts;
    outcome.blockCount = m_post.pieces.size();
    outcome.unreadableMaps = m_unreadableMaps;
    outcome.postFilePath = m_postFilePath;
    outcome.segment = request.segment;
    if (request.segment >= m_segments.size()) {
        // Nothing is saved: an earlier post file stays as it was.
        outcome.result = PressResult::kNoSuchSegment;
        return;
    }
    outcome.result = PressResult::kComposed;
    // The segment goes to the sink while the system writes the post to the disk.
    const FileWriteResult saved = SavePostFile([&] {
        TellStep(request, PressStep::kHandingOver);
        outcome.handOver = HandOverAndRecord(request.segment, hand);
        TellStep(request, PressStep::kHandedOver);
    });
    outcome.postFileSaved = saved.written;
    if (!saved.written) {
        outcome.postFileFailure = saved.failure;
    }
    outcome.segmentLines = m_segmentLineCounts[request.segment];
}

HandOver CopyRun::HandOverAndRecord(std::size_t index,
                                    const std::function<HandOver(std::size_t)>& hand) {
    const HandOver handOver = hand(index);
    if (handOver == HandOver::kCopied) {
        m_lastCopiedSegment = index;
    }
    return handOver;
}

SegmentCopy CopyRun::CopySegmentTo(std::size_t index, const SegmentSink& sink) {
    SegmentCopy copy;
    if (index >= m_segments.size()) {
        return copy;
    }
    copy.found = true;
    const FileWriteResult saved = SavePostFile();
    copy.postFileSaved = saved.written;
    if (!saved.written) {
        copy.postFileFailure = saved.failure;
    }
    copy.handOver = HandOverAndRecord(
        index, [this, &sink](std::size_t segment) { return HandToSink(segment, sink); });
    copy.lines = m_segmentLineCounts[index];
    return copy;
}

std::optional<std::size_t> CopyRun::NextSegment() const {
    const std::size_t next = m_lastCopiedSegment ? *m_lastCopiedSegment + 1 : 0;
    if (!m_segmented || next >= m_segments.size()) {
        return std::nullopt;
    }
    return next;
}
