#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "post/PostLayout.h"
#include "post/PostLimit.h"

// How many digits the count of segments is given room for in the part
// lines of a post divided by characters (none: the post is expected to be
// one segment), and which counts of digits were tried already.
class PartNumbering {
  public:
    PartNumbering() = default;
    // A first guess from the post's size in bytes.
    static PartNumbering Guess(PostLimit limit, std::size_t expectedBytes);
    std::size_t Digits() const { return m_digits; }

  private:
    friend class CharacterDivision;
    std::size_t m_digits = 0;
    unsigned m_tried = 0;
};

// Divides the post by characters, counted as the format's boards count
// them: a segment holds whole blocks for as long as the next block fits and
// is closed before the block that would not. A block too long for an empty
// segment starts a segment of its own and is divided at line ends into
// parts, each filling its segment; every part is marked as a whole block,
// the name line of each further part followed by " (continued)", and the
// block's empty line belongs to its last part, which shares its segment with
// the blocks after it while they fit. A line too long for any segment is
// divided at a character boundary. A post of more than one segment begins
// each with its part line, "Part K of N", and a blank line, which count in
// the segment. No segment is longer than the limit.
//
// The part lines' room is made as the post is built, for N of as many
// digits as the numbering says; when N has other digits, Finish asks for
// the post to be built again with the numbering it learnt.
class CharacterDivision {
  public:
    CharacterDivision(PostLimit limit, PartNumbering numbering);

    // The first segment, its part line at the start of the text.
    void Start(PostLayout& post);
    // Told the size in bytes of the open block's lines to come: a block
    // that will not fit the segment being filled begins the next one before
    // its lines arrive, so that they need not move for its part line.
    void ExpectLines(PostLayout& post, std::size_t bytes);
    // The open block, of `blockLines` lines, ends at the end of the text.
    void EndBlock(PostLayout& post, int blockLines);
    // Keeps the last segment and writes the part lines. False when the post
    // must be built again, with Next() as its numbering.
    bool Finish(PostLayout& post);
    PartNumbering Next() const { return m_next; }

    static constexpr std::string_view kContinued = " (continued)";

  private:
    struct Part {
        std::size_t from = 0;  // the part's lines in the block as added
        std::size_t to = 0;
        bool endsInsideALine = false;
        bool last = false;
        bool continuesALine = false;  // the previous part ended inside its first line
        PostTextCount count;          // of its lines
    };
    // The segment being filled.
    struct Filling {
        std::size_t begin = 0;
        int lines = 0;
        bool empty = true;       // no block or part in it yet, its part line aside
        std::size_t length = 0;  // its part line with it
    };
    // How far lines fit into a room, and what they count.
    struct Fit {
        std::size_t to = 0;
        PostTextCount count;
    };

    // Adds the whole block to the segment being filled.
    void KeepBlockInSegment(PostLayout& post, std::size_t length, int blockLines);
    void DivideBlock(PostLayout& post, std::size_t firstPartLine);
    std::vector<Part> PartsOf(const PostLayout& post, std::size_t contentBegin,
                              std::size_t contentEnd, std::size_t firstHeader,
                              std::size_t furtherHeader) const;
    std::size_t ContinuedIndent(const PostLayout& post, const Part& part) const;
    Fit Grow(const PostLayout& post, std::size_t from, std::size_t end, std::size_t room) const;
    Fit FitLines(const PostLayout& post, std::size_t from, std::size_t end, std::size_t room) const;
    Fit FitCharacters(const PostLayout& post, std::size_t from, std::size_t end,
                      std::size_t room) const;
    void Subtract(const PostLayout& post, Fit& fit, std::size_t to) const;
    void CloseSegment(PostLayout& post, std::size_t end) const;
    // `partLineWritten`: its part line is laid out already.
    void StartSegment(PostLayout& post, std::size_t begin, bool partLineWritten = false);
    void ReturnToSegmentBefore(PostLayout& post);
    // The part line's size for segment `number` (from 1); 0 without part lines.
    std::size_t PartLineBytes(std::size_t number) const;
    std::string PartLinePlaceholder(std::size_t number) const;
    void WritePartLines(PostLayout& post) const;

    std::size_t m_limit;
    PartNumbering m_numbering;
    PartNumbering m_next;
    Filling m_segment;
    // The segment before, where this block began the next one ahead of its
    // lines and may yet go back into it.
    Filling m_segmentBefore;
    bool m_startedAhead = false;
    std::size_t m_undividedLength = 0;  // of all blocks whole, up to the limit and one more
};
