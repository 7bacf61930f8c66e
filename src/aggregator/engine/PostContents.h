#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "post/HiddenCounts.h"

// One block of the post as Post Contents lists it: the scan log's or a
// map's, with all of its parts where the post divided it.
struct ContentsBlock {
    // The block's name line as the post shows it ("AutoScan: " and the VIN,
    // a map's file name); for a map left out, its file name.
    wxString name;
    // The map's path; empty for the scan log.
    wxString mapFile;
    // A map that the user's choice leaves out: it has no segment, lines or
    // length.
    bool leftOut = false;
    // The segments (from 0) of its first and its last part: the same for a
    // block that is not divided.
    std::size_t firstSegment = 0;
    std::size_t lastSegment = 0;
    // Its lines and its length as the forum's limit counts them, all parts
    // together.
    int lines = 0;
    std::size_t length = 0;

    bool Divided() const { return lastSegment != firstSegment; }
};

// What went into the last post: the scan log's block, then every map found,
// in the order found, those left out too, the totals, and where the post was
// saved.
struct PostContents {
    ContentsBlock scanLog;
    std::vector<ContentsBlock> maps;
    int segments = 0;
    int lines = 0;
    std::size_t length = 0;
    // The masks the hiding made in the post, of each kind.
    HiddenCounts hidden;
    wxString postFilePath;
    bool saved = false;
};
