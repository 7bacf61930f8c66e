#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "post/DividedPost.h"
#include "post/PostBuffer.h"
#include "post/PostMarking.h"

// The block being added: where its name line begins, the name line's size,
// its number (from 0, the scan log's) and its marks.
struct OpenBlock {
    std::size_t begin = 0;
    std::size_t nameSize = 0;
    std::size_t number = 0;
    PostMarking marking{PostFormat::kBbcode};

    // Where its lines begin: after the name line's CR LF and the opening marks.
    std::size_t LinesBegin() const { return begin + nameSize + 2 + marking.Open().size(); }
};

// What the line division and the character division share as the post is
// built: its text, its segments with their line counts, its pieces and the
// block being added.
struct PostLayout {
    PostLayout(DividedPost previous, std::size_t expectedBytes);

    // A segment from `begin` to `end` of `lines` lines.
    void CloseSegment(std::size_t begin, std::size_t end, int lines) {
        segments.push_back({begin, end - begin});
        lineCounts.push_back(lines);
    }
    // A block or part, in the segment being filled, of the open block.
    void AddPiece(std::size_t begin, std::size_t size, int lines, bool continued = false) {
        pieces.push_back({begin, size, lines, segments.size(), block.number, continued});
    }
    // Counted as the open block's format counts.
    PostTextCount Count(std::size_t from, std::size_t to) const {
        return block.marking.Count(text.Data() + from, to - from);
    }
    std::size_t Length(std::size_t from, std::size_t to) const { return Count(from, to).length; }

    DividedPost Take();

    PostBuffer text;
    std::vector<PostSegment> segments;
    std::vector<int> lineCounts;
    std::vector<PostPiece> pieces;
    OpenBlock block;
};

// The line feeds of marks: the lines they take.
int LinesOf(std::string_view marks);
