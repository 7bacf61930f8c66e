#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "post/ForumLength.h"
#include "post/PostFormat.h"
#include "post/PostLimit.h"
#include "post/PostMarking.h"
#include "post/PostStyle.h"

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
    friend class PostDivider;
    std::size_t m_digits = 0;
    unsigned m_tried = 0;
};

// Builds the post's text block by block and divides it into segments, each a
// whole forum post of its own.
//
// A block is a name line, the lines of a file and one empty line, marked as
// the post's format marks it (PostMarking); the post's text is UTF-8 with
// every line ended by CR LF.
//
// By lines: a segment is closed after a block (never after the first) that
// takes it over 10000 lines as the BBCode post counts them, so that every
// format divides after the same blocks; segments hold whole blocks.
//
// By characters (counted as the format's boards count them): a segment
// holds whole blocks for as long as the next block fits and is closed
// before the block that would not. A block too long for an empty segment
// starts a segment of its own and is divided at line ends into parts, each
// filling its segment; every part is marked as a whole block, the name line
// of each further part followed by " (continued)", and the block's empty
// line belongs to its last part, which shares its segment with the blocks
// after it while they fit. A line too long for any segment is divided at a
// character boundary. A post of more than one segment begins each with its
// part line, "Part K of N", and a blank line, which count in the segment.
// No segment is longer than the limit.
//
// The part lines' room is made as the post is built, for N of as many
// digits as the numbering says; when N has other digits, Finish asks for
// the post to be built again with the numbering it learnt:
//
//     PartNumbering numbering = PartNumbering::Guess(limit, bytes);
//     for (;;) {
//         PostDivider divider(style, post, segments, lineCounts, numbering);
//         ... the blocks ...
//         if (divider.Finish()) break;
//         numbering = divider.Next();
//     }
class PostDivider {
  public:
    // `post` is the text the blocks are added to: it is cleared first and
    // keeps its memory. `segments` and `lineCounts` receive each segment.
    PostDivider(const PostStyle& style, std::string& post, std::vector<PostSegment>& segments,
                std::vector<int>& lineCounts, PartNumbering numbering = {});

    // Adds the block's name line (the name's own text, UTF-8, without its
    // line end, marked as the format shows it) and the marks that open the
    // block. The caller then appends the file's lines to the post, each
    // ended by CR LF, and calls EndBlock with their number.
    void BeginBlock(std::string_view name);
    void EndBlock(int lineCount);
    // Appends `lines` lines of the block (each ended by CR LF, perhaps but
    // the last), each after four spaces where the block is indented: the
    // same as appending them to the post, in one pass.
    void AppendLines(const char* bytes, std::size_t size, int lines);
    // Told the size in bytes of the file whose lines come next: a block
    // that will not fit the segment being filled begins the next one before
    // its lines arrive, so that they need not move for its part line.
    void ExpectLines(std::size_t bytes);

    // Keeps the last segment and writes the part lines; a post whose last
    // block closed a segment by lines ends there. False when the post must
    // be built again, with Next() as its numbering.
    bool Finish();
    PartNumbering Next() const { return m_next; }

    // The blocks and parts of the post so far, in its order.
    const std::vector<PostPiece>& Pieces() const { return m_pieces; }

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
        int bbcodeLines = 0;     // with the line limit: as the BBCode post counts them
        bool empty = true;       // no block or part in it yet, its part line aside
        std::size_t length = 0;  // with a limit in characters, its part line with it
    };
    // How far lines fit into a room, and what they count.
    struct Fit {
        std::size_t to = 0;
        PostTextCount count;
    };

    // How far an indented copy got: the bytes it took, the post's size after them.
    struct IndentedCopy {
        std::size_t from = 0;
        std::size_t to = 0;
    };

    IndentedCopy IndentInto(const char* bytes, std::size_t size, std::size_t told, std::size_t at);
    void MarkLines();
    void Indent(std::size_t begin);
    void EndBlockByLines(int blockLines, int bbcodeLines);
    void EndBlockByCharacters(int blockLines);
    // Adds the whole block to the segment being filled.
    void KeepBlockInSegment(std::size_t blockBytes, std::size_t length, int blockLines);
    void DivideBlock(std::size_t firstPartLine);
    std::vector<Part> PartsOf(std::size_t contentBegin, std::size_t contentEnd,
                              std::size_t firstHeader, std::size_t furtherHeader) const;
    std::size_t ContinuedIndent(const Part& part) const;
    Fit Grow(std::size_t from, std::size_t end, std::size_t room) const;
    Fit FitLines(std::size_t from, std::size_t end, std::size_t room) const;
    Fit FitCharacters(std::size_t from, std::size_t end, std::size_t room) const;
    void Subtract(Fit& fit, std::size_t to) const;
    PostTextCount Count(std::size_t from, std::size_t to) const;
    std::size_t Length(std::size_t from, std::size_t to) const;
    int LinesOf(std::string_view marks) const;
    void MakeRoom(std::size_t size);
    void CloseSegment(std::size_t end);
    // `partLineWritten`: its part line is laid out already.
    void StartSegment(std::size_t begin, bool partLineWritten = false);
    void ReturnToSegmentBefore();
    // The part line's size for segment `number` (from 1); 0 without part lines.
    std::size_t PartLineBytes(std::size_t number) const;
    std::string PartLinePlaceholder(std::size_t number) const;
    void WritePartLines();
    void AddPiece(std::size_t begin, std::size_t size, int lines, bool continued = false);

    PostLimit m_limit;
    PostFormat m_format;    // the post's; a block may fall back to another
    PostMarking m_marking;  // the block's marks, its fence as long as its lines need
    PartNumbering m_numbering;
    PartNumbering m_next;
    std::string& m_post;
    std::vector<PostSegment>& m_segments;
    std::vector<int>& m_lineCounts;
    std::size_t m_blockBegin = 0;
    std::size_t m_nameSize = 0;
    bool m_firstBlock = true;
    std::size_t m_blockCount = 0;
    Filling m_segment;
    // The segment before, where this block began the next one ahead of its
    // lines and may yet go back into it.
    Filling m_segmentBefore;
    bool m_startedAhead = false;
    std::size_t m_undividedLength = 0;    // of all blocks whole, up to the limit and one more
    std::vector<std::size_t> m_lineEnds;  // reused by Indent
    bool m_linesIndented = false;         // the block's lines came indented through AppendLines
    std::vector<PostPiece> m_pieces;
};
