#pragma once

#include "post/PostLayout.h"

// Divides the post by lines: a segment is closed after a block (never after
// the first) that takes it over 10000 lines as the BBCode post counts them,
// so that every format divides after the same blocks; segments hold whole
// blocks.
class LineDivision {
  public:
    // The open block, of `blockLines` lines, `bbcodeLines` as BBCode counts
    // it, ends at the end of the text.
    void EndBlock(PostLayout& post, int blockLines, int bbcodeLines);
    // Keeps the last segment; a post whose last block closed a segment ends there.
    void Finish(PostLayout& post) const;

  private:
    std::size_t m_begin = 0;
    int m_lines = 0;
    int m_bbcodeLines = 0;
    bool m_empty = true;
};
