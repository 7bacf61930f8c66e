#pragma once

#include "post/PostFormat.h"
#include "post/PostLimit.h"

#include <wx/string.h>

#include <vector>

// What the post hides: with `identifiers`, the VIN's serial, the license
// plate and the workshop code; and the user's own words wherever they stand,
// whenever there are any, whatever `identifiers` says.
struct PostHiding {
    bool identifiers = false;
    // Each trimmed and at least three characters long, in their order.
    std::vector<wxString> words{};

    bool HidesAnything() const { return identifiers || !words.empty(); }
};

// How a post is made: divided as the limit says, marked in the format, with
// what the hiding says hidden. The settings own it; a press carries it down
// to the composer and the divider.
struct PostStyle {
    PostLimit limit = PostLimit::Lines();
    PostFormat format = PostFormat::kBbcode;
    PostHiding hiding;
};
