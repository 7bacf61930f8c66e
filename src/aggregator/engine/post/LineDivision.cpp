/*
 * Adds up the lines of each block as it ends and, once the BBCode count passes the limit, closes
 * the segment and counts from zero again.
 */
#include "post/LineDivision.h"

#include "post/PostLimit.h"

void LineDivision::EndBlock(PostLayout& post, int blockLines, int bbcodeLines) {
    const std::size_t end = post.text.Size();
    post.AddPiece(post.block.begin, end - post.block.begin, blockLines);
    m_lines += blockLines;
    m_bbcodeLines += bbcodeLines;
    m_empty = false;
    if (post.block.number > 0 && m_bbcodeLines > PostLimit::kLines) {
        post.CloseSegment(m_begin, end, m_lines);
        *this = LineDivision();
        m_begin = end;
    }
}

void LineDivision::Finish(PostLayout& post) const {
    // Nothing is open after a block that closed a segment, so none is added; a post without blocks
    // still gets one.
    if (!m_empty || post.segments.empty()) {
        post.CloseSegment(m_begin, post.text.Size(), m_lines);
    }
}
