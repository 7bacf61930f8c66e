/*
 * Builds a post in the vectors of the previous one and moves them out again at the end, so a
 * layout is spent once Take has run.
 */
#include "post/PostLayout.h"

#include <algorithm>
#include <utility>

PostLayout::PostLayout(DividedPost previous, std::size_t expectedBytes)
    : text(std::move(previous.text), expectedBytes),
      segments(std::move(previous.segments)),
      lineCounts(std::move(previous.lineCounts)),
      pieces(std::move(previous.pieces)) {
    // The previous post's, emptied here alone; their memory is kept.
    segments.clear();
    lineCounts.clear();
    pieces.clear();
}

DividedPost PostLayout::Take() {
    return {text.Take(), std::move(segments), std::move(lineCounts), std::move(pieces)};
}

int LinesOf(std::string_view marks) {
    // Only LF counts, so a fence's close with its blank line gives 2.
    return static_cast<int>(std::count(marks.begin(), marks.end(), '\n'));
}
