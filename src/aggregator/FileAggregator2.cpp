/*
 * Passes a segment's bytes to the clipboard and returns the outcome.
 */
#include "FileAggregator2.h"

#include "clipboard/ClipboardTransfer.h"

bool FileAggregator2::HandOverSegment(size_t index) const {
    return PutPostTextOnClipboard(SegmentBytes(index));
}
