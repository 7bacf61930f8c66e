#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "post/CharacterDivision.h"
#include "post/DividedPost.h"
#include "post/LineDivision.h"
#include "post/PostLayout.h"
#include "post/PostStyle.h"
#include "post/TextStretch.h"
#include "text/TextFileDecoder.h"

// Builds a post block by block and divides it into segments, each a whole
// forum post of its own, as its style says (LineDivision, CharacterDivision),
// and gives it back by value. It owns all it builds: it takes the previous
// post (so that its memory is used again) and holds the text alone while it
// builds.
//
// A block is a name line, the lines of a file and one empty line, marked as
// the post's format marks it (PostMarking); the post's text is UTF-8 with
// every line ended by CR LF. A block's lines come either already made
// (AddBlockOfLines) or from a decoder that appends them to the builder
// (BeginBlock, the builder as the decoder's PostOutput, EndBlock):
//
//     PartNumbering numbering = PartNumbering::Guess(limit, bytes);
//     for (;;) {
//         PostDivider divider(style, std::move(post), numbering, expectedBytes);
//         divider.AddBlockOfLines(nameLine, lines, lineCount);
//         divider.BeginBlock(name); decoder.AppendFile(path, divider);
//         divider.EndBlock(decodedLines);
//         const bool finished = divider.Finish();
//         numbering = divider.Next();
//         post = divider.Take();
//         if (finished) break;
//     }
//
// Where the post is divided by characters, the part lines' room is made for
// N of as many digits as the numbering says; when N has other digits,
// Finish asks for the post to be built again with the numbering it learnt.
class PostDivider : public PostOutput {
  public:
    // `previous` is emptied, its memory kept; room for `expectedBytes` bytes
    // is made at once, its fresh memory faulted in beside the work.
    explicit PostDivider(const PostStyle& style, DividedPost previous = {},
                         PartNumbering numbering = {}, std::size_t expectedBytes = 0);

    // A whole block of lines already decoded (and changed as the caller
    // wishes): `nameLine` the name's own text (UTF-8, without its line end),
    // `lines` each ended by CR LF.
    void AddBlockOfLines(std::string_view nameLine, std::string_view lines, int lineCount);

    // Adds the block's name line (marked as the format shows it) and the
    // marks that open it. Its lines then come through Append and
    // AppendPostText, Expect told their size first where it is known, and
    // EndBlock is called with their number.
    void BeginBlock(std::string_view name);
    void EndBlock(int lineCount);

    // PostOutput: the lines of the open block, as a decoder gives them.
    // Expect lets the divider place the block before its lines arrive and
    // makes room for them; AppendPostText indents where the block is
    // indented, in the same pass as the copy.
    void Expect(std::size_t bytes) override;
    void Append(const char* bytes, std::size_t size) override;
    void AppendPostText(const char* bytes, std::size_t size, int lines) override;

    // Changes the open block's lines so far in place, keeping their size.
    void EditBlockLines(const std::function<void(char* bytes, std::size_t size)>& edit);
    // As Append and AppendPostText, each of `covers` (stretches of
    // `bytes`, in order, apart) written as `mask`, which may be longer or
    // shorter: one copy of the text, masked as it goes.
    void AppendMasked(const char* bytes, std::size_t size, const std::vector<TextStretch>& covers,
                      std::string_view mask);
    void AppendPostTextMasked(const char* bytes, std::size_t size, int lines,
                              const std::vector<TextStretch>& covers, std::string_view mask);

    // Keeps the last segment and writes the part lines. False when the post
    // must be built again, with Next() as its numbering.
    bool Finish();
    PartNumbering Next() const { return m_byCharacters.Next(); }

    // The post: its text, segments, line counts and pieces; the builder is
    // left empty.
    DividedPost Take() { return m_post.Take(); }

    // For tests: checks each range that the helper faults in from the next
    // growth of the text on (PostBuffer::CheckFaults).
    void CheckFaults(std::function<void()> beforeEach) {
        m_post.text.CheckFaults(std::move(beforeEach));
    }
    PostBuffer::FaultChecks CheckedFaults() const { return m_post.text.CheckedFaults(); }

    static constexpr std::string_view kContinued = CharacterDivision::kContinued;

  private:
    void MarkLines();
    void Indent(std::size_t begin);

    bool m_inLines;
    PostFormat m_format;  // the post's; a block may fall back to another
    PostLimit m_limit;
    PostLayout m_post;
    LineDivision m_byLines;
    CharacterDivision m_byCharacters;
    std::size_t m_blockCount = 0;
    std::vector<std::size_t> m_lineEnds;  // reused by Indent
    std::string m_masked;                 // reused by AppendPostTextMasked where it indents
    bool m_linesIndented = false;         // the block's lines came indented through AppendPostText
};
