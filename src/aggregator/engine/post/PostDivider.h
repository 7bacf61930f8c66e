#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "post/ForumLength.h"
#include "post/PostLimit.h"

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

// Builds the post's text block by block and divides it into segments, each a
// whole forum post of its own.
//
// A block is a name line, "[CODE]", the lines of a file, one empty line and
// "[/CODE]"; the post's text is UTF-8 with every line ended by CR LF.
//
// By lines: a segment is closed after a block (never after the first) that
// takes it over 10000 lines, so segments hold whole blocks.
//
// By characters (ForumLength): a segment holds whole blocks for as long as
// the next block fits and is closed before the block that would not. A
// block too long for an empty segment starts a segment of its own and is
// divided at line ends into parts, each filling its segment; every part has
// the block's form (its name line, "[CODE]", its lines, "[/CODE]"), the name
// line of each further part followed by " (continued)", and the block's
// empty line belongs to its last part, which shares its segment with the
// blocks after it while they fit. A line too long for any segment is divided
// at a character boundary. No segment is longer than the limit.
class PostDivider {
  public:
    // `post` is the text the blocks are added to: it is cleared first and
    // keeps its memory. `segments` and `lineCounts` receive each segment.
    PostDivider(PostLimit limit, std::string& post, std::vector<PostSegment>& segments,
                std::vector<int>& lineCounts);

    // Adds the name line (UTF-8, without its line end) and "[CODE]". The
    // caller then appends the block's lines to the post, each ended by CR LF,
    // and calls EndBlock with their number.
    void BeginBlock(std::string_view nameLine);
    void EndBlock(int lineCount);

    // Keeps the last segment; a post whose last block closed a segment by
    // lines ends there.
    void Finish();

    // The blocks and parts of the post so far, in its order.
    const std::vector<PostPiece>& Pieces() const { return m_pieces; }

    static constexpr std::string_view kContinued = " (continued)";

  private:
    struct Part {
        std::size_t from = 0;  // the part's lines in the block as added
        std::size_t to = 0;
        bool endsInsideALine = false;
        bool last = false;
        PostTextCount count;  // of its lines
    };
    // How far lines fit into a room, and what they count.
    struct Fit {
        std::size_t to = 0;
        PostTextCount count;
    };

    void EndBlockByLines(int blockLines);
    void EndBlockByCharacters(int blockLines);
    void DivideBlock();
    std::vector<Part> PartsOf(std::size_t contentBegin, std::size_t contentEnd,
                              std::size_t firstHeader, std::size_t furtherHeader) const;
    Fit FitLines(std::size_t from, std::size_t end, std::size_t room) const;
    Fit FitCharacters(std::size_t from, std::size_t end, std::size_t room) const;
    void Subtract(Fit& fit, std::size_t to) const;
    PostTextCount Count(std::size_t from, std::size_t to) const;
    std::size_t Length(std::size_t from, std::size_t to) const;
    void MakeRoom(std::size_t size);
    void CloseSegment(std::size_t end);
    void StartSegment(std::size_t begin);
    void AddPiece(std::size_t begin, std::size_t size, int lines, bool continued = false);

    PostLimit m_limit;
    std::string& m_post;
    std::vector<PostSegment>& m_segments;
    std::vector<int>& m_lineCounts;
    std::size_t m_blockBegin = 0;
    std::size_t m_nameSize = 0;
    bool m_firstBlock = true;
    std::size_t m_blockCount = 0;
    std::size_t m_segmentBegin = 0;
    int m_segmentLines = 0;
    std::size_t m_segmentLength = 0;  // by ForumLength, with a limit in characters
    std::vector<PostPiece> m_pieces;
};
