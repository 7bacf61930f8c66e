#pragma once

#include <cstddef>

// How many masks the hiding made in a post, of each kind, and how many of the
// user's own words stood in it: what the post's "Hidden:" line tells.
struct HiddenCounts {
    std::size_t vinSerials = 0;     // the VIN's serial, each place it stood
    std::size_t plates = 0;         // license plates, after "License Plate:"
    std::size_t workshopCodes = 0;  // workshop codes, after "Shop #:"
    std::size_t wordsFound = 0;     // of the user's words, those that stood anywhere
    std::size_t wordMasks = 0;      // masks made over the user's words

    bool Any() const { return vinSerials + plates + workshopCodes + wordMasks != 0; }
};
