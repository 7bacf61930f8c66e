#pragma once

#include "post/PostFormat.h"
#include "post/PostLimit.h"

// What the post hides: the VIN's serial and the license plate.
struct PostHiding {
    bool identifiers = false;
};

// How a post is made: divided as the limit says, marked in the format, with
// what the hiding says hidden. The settings own it; a press carries it down
// to the composer and the divider.
struct PostStyle {
    PostLimit limit = PostLimit::Lines();
    PostFormat format = PostFormat::kBbcode;
    PostHiding hiding;
};
