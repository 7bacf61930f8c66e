// What Post Contents lists: the blocks of the last post, one for the scan
// log and one for each map found, with their parts added up.
#include "CopyRun.h"

PostContents CopyRun::Contents() const {
    PostContents contents;
    std::size_t piece = 0;
    // The pieces of block `block` follow each other, from `piece` on.
    const auto addPartsOf = [&](std::size_t block, ContentsBlock& row) {
        for (bool first = true; piece < m_post.pieces.size() && m_post.pieces[piece].block == block;
             ++piece, first = false) {
            const PostPiece& part = m_post.pieces[piece];
            if (first) {
                row.name = BlockName(piece);
                row.firstSegment = part.segment;
            }
            row.lastSegment = part.segment;
            row.lines += part.lines;
            row.length += BlockLength(piece);
        }
    };
    addPartsOf(0, contents.scanLog);
    // The blocks after the scan log's are the maps that the choice keeps, in
    // their order.
    std::size_t block = 1;
    for (const wxString& mapFile : m_composed.mapFiles) {
        ContentsBlock row;
        row.mapFile = mapFile;
        if (m_mapChoice.IsLeftOut(mapFile)) {
            row.leftOut = true;
            row.name = ExtractFileName(mapFile);
        } else {
            addPartsOf(block++, row);
        }
        contents.maps.push_back(row);
    }
    // The whole post as it is: its blocks and the segments' part lines.
    for (const int lines : m_segmentLineCounts) {
        contents.lines += lines;
    }
    contents.length = PostLength();
    contents.segments = static_cast<int>(m_segments.size());
    contents.postFilePath = m_postFilePath;
    contents.saved = IsPostFileSaved();
    return contents;
}
