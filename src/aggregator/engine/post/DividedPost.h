#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where a segment lies in the post's text.
struct PostSegment {
    std::size_t begin = 0;
    std::size_t size = 0;
};

// A block of the post, or a part of a divided one: where it lies in the
// post's text, its lines, the segment (from 0) that holds it, the block it
// belongs to (from 0, the scan log's) and whether it is a further part.
struct PostPiece {
    std::size_t begin = 0;
    std::size_t size = 0;
    int lines = 0;
    std::size_t segment = 0;
    std::size_t block = 0;
    bool continued = false;
};

// A post divided into segments: its text (UTF-8, every line ended by CR
// LF), each segment with its count of lines, and its blocks and parts in
// its order.
struct DividedPost {
    std::string text;
    std::vector<PostSegment> segments;
    std::vector<int> lineCounts;
    std::vector<PostPiece> pieces;
};
