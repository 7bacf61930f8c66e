/*
 * Writes each block as a name line, an opening mark, the lines and a closing mark, then hands it
 * to the division by lines or by characters. BeginBlock writes the marks before the lines are
 * known, so EndBlock first lets MarkLines correct them, widening the fence or falling back to
 * another format. The lines may come already indented from AppendPostText or plain through Append,
 * and m_linesIndented tells MarkLines which. Everything works on the one text buffer, so positions
 * are kept as offsets and pointers are fetched again after it grows.
 */
#include "post/PostDivider.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "post/SixteenBytes.h"
#include "text/LargeText.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
static_assert(PostMarking::kIndent == kFourSpaces, "indented blocks are copied with four spaces");

}  // namespace

// m_inLines is declared ahead of m_byCharacters, whose initializer reads it. A post divided by
// lines drops the numbering given.
PostDivider::PostDivider(const PostStyle& style, DividedPost previous, PartNumbering numbering,
                         std::size_t expectedBytes)
    : m_inLines(style.limit.InLines()),
      m_format(style.format),
      m_limit(style.limit),
      m_post(std::move(previous), expectedBytes),
      m_byCharacters(style.limit, m_inLines ? PartNumbering() : numbering) {}

void PostDivider::AddBlockOfLines(std::string_view nameLine, std::string_view lines,
                                  int lineCount) {
    BeginBlock(nameLine);
    Expect(lines.size());
    AppendPostText(lines.data(), lines.size(), lineCount);
    EndBlock(lineCount);
}

void PostDivider::BeginBlock(std::string_view name) {
    // Start comes before block.begin is taken, so that whatever it puts into the text lies ahead
    // of the first block.
    if (m_blockCount == 0 && !m_inLines) {
        m_byCharacters.Start(m_post);
    }
    OpenBlock& block = m_post.block;
    block.number = m_blockCount++;
    block.marking = PostMarking(m_format);
    block.begin = m_post.text.Size();
    m_linesIndented = false;
    if (block.marking.Entry().escapesNames) {
        m_post.text.Append(block.marking.NameLine(name));
    } else {
        m_post.text.Append(name);
    }
    // Measured from the text rather than from `name`, because escaping can change the length; the
    // line end is not included.
    block.nameSize = m_post.text.Size() - block.begin;
    m_post.text.Append(kLineEnd);
    m_post.text.Append(block.marking.Open());
}

void PostDivider::Expect(std::size_t bytes) {
    if (!m_inLines) {
        m_byCharacters.ExpectLines(m_post, bytes);
    }
    m_post.text.Reserve(m_post.text.Size() + PostRoomFor(bytes));
}

void PostDivider::Append(const char* bytes, std::size_t size) {
    m_post.text.Append(bytes, size);
}

void PostDivider::AppendPostText(const char* bytes, std::size_t size, int lines) {
    if (!m_post.block.marking.Indented() || size == 0) {
        m_post.text.Append(bytes, size);
        return;
    }
    const std::size_t indent = PostMarking::kIndent.size();
    std::size_t from = 0;
    std::size_t to = m_post.text.Size();
    std::size_t told = static_cast<std::size_t>(std::max(lines, 0));
    // Where the lines are more than told, the rest goes again with room for
    // a line in every byte left.
    while (from < size) {
        // Room for the bytes left plus an indent for one line more than told: 100 bytes told as 2
        // lines get 100 + 4 * 3 = 112. A negative count was taken as zero above.
        m_post.text.Room(to + (size - from) + indent * (told + 1));
        char* const text = m_post.text.Data();
        const IndentedCopy copied = CopyIndented(bytes + from, size - from, told + 1, text + to);
        from += copied.taken;
        to = static_cast<std::size_t>(copied.end - text);
        m_post.text.Resize(to);  // kept before the room grows again
        told = size - from;
    }
    m_linesIndented = true;
}

// The pointer is good only during the call, and `edit` must not add to the post, since that could
// move the text under it.
void PostDivider::EditBlockLines(const std::function<void(char*, std::size_t)>& edit) {
    const std::size_t begin = m_post.block.LinesBegin();
    edit(m_post.text.Data() + begin, m_post.text.Size() - begin);
}

void PostDivider::AppendMasked(const char* bytes, std::size_t size,
                               const std::vector<TextStretch>& covers, std::string_view mask) {
    ::AppendMasked({bytes, size}, covers, mask,
                   [this](const char* piece, std::size_t length) { Append(piece, length); });
}

void PostDivider::AppendPostTextMasked(const char* bytes, std::size_t size, int lines,
                                       const std::vector<TextStretch>& covers,
                                       std::string_view mask) {
    if (covers.empty()) {
        AppendPostText(bytes, size, lines);
        return;
    }
    if (!m_post.block.marking.Indented()) {
        AppendMasked(bytes, size, covers, mask);
        return;
    }
    // Masked aside, then indented as it is copied.
    m_masked.clear();
    ::AppendMasked({bytes, size}, covers, mask, [this](const char* piece, std::size_t length) {
        m_masked.append(piece, length);
    });
    AppendPostText(m_masked.data(), m_masked.size(), lines);
}

void PostDivider::EndBlock(int lineCount) {
    // Must come before the closing mark is added: MarkLines takes everything up to the end of the
    // text as the block's lines, and it may change which closing mark is right.
    MarkLines();
    const PostMarking& marking = m_post.block.marking;
    m_post.text.Append(marking.End());
    // The 1 is the name line; the marks are counted as MarkLines left them.
    const int blockLines = 1 + LinesOf(marking.Open()) + lineCount + LinesOf(marking.End());
    if (m_inLines) {
        // The name line, "[CODE]", the empty line and "[/CODE]".
        m_byLines.EndBlock(m_post, blockLines, lineCount + 4);
    } else {
        m_byCharacters.EndBlock(m_post, blockLines);
    }
}

// The block's lines as its format marks them: each after four spaces when
// indented; between fences longer than any run of backticks in them, or
// indented where no such fence fits a segment.
void PostDivider::MarkLines() {
    OpenBlock& block = m_post.block;
    const std::size_t openBegin = block.begin + block.nameSize + kLineEnd.size();
    const std::size_t contentBegin = block.LinesBegin();
    if (block.marking.Indented()) {
        // Lines that came through AppendPostText have their spaces already; indenting them again
        // would give them eight.
        if (!m_linesIndented) {
            Indent(contentBegin);
        }
        return;
    }
    const PostFormatEntry& entry = block.marking.Entry();
    // Without a fence function the marks do not depend on what the lines hold, so those from
    // BeginBlock stand.
    if (entry.fenceFor == nullptr) {
        return;
    }
    const std::size_t fence = entry.fenceFor(m_post.text.Data() + contentBegin,
                                             m_post.text.Size() - contentBegin, m_limit);
    if (fence == 0) {
        // Code all the same, whatever the lines hold.
        const PostMarking fallback(entry.fallback);
        m_post.text.Replace(openBegin, block.marking.Open().size(), fallback.Open());
        block.marking = fallback;
        // The start of the lines is asked for again, because contentBegin was taken before the
        // opening mark was replaced by one that may differ in length.
        Indent(block.LinesBegin());
    } else if (fence > PostMarking::kShortestFence) {
        const PostMarking wider(m_format, fence);
        m_post.text.Replace(openBegin, block.marking.Open().size(), wider.Open());
        block.marking = wider;
    }
}

// Puts four spaces before each line from `begin` on, in place: the lines
// move towards the end, last line first.
void PostDivider::Indent(std::size_t begin) {
    // Records the offset just past each '\n'. Every line from `begin` on must have one, as the
    // room added and the moves below cover only the lines recorded.
    m_lineEnds.clear();
    const std::size_t oldSize = m_post.text.Size();
    const char* const lines = m_post.text.Data();
    for (std::size_t at = begin; at < oldSize;) {
        const void* found = std::memchr(lines + at, '\n', oldSize - at);
        if (found == nullptr) {
            break;
        }
        at = static_cast<std::size_t>(static_cast<const char*>(found) - lines) + 1;
        m_lineEnds.push_back(at);
    }
    const std::size_t indent = PostMarking::kIndent.size();
    m_post.text.Resize(oldSize + indent * m_lineEnds.size());
    char* const moved = m_post.text.Data();
    // Each line moves by its own indent and those of the lines before it. With "a\r\nb\r\n" at 0
    // the ends are 3 and 6 and the size grows from 6 to 14: the second line moves from 3 to 11
    // with spaces at 7, then the first from 0 to 4 with spaces at 0. Going forwards would
    // overwrite lines not yet moved.
    for (std::size_t n = m_lineEnds.size(); n-- > 0;) {
        const std::size_t start = n == 0 ? begin : m_lineEnds[n - 1];
        const std::size_t shift = indent * (n + 1);
        std::memmove(moved + start + shift, moved + start, m_lineEnds[n] - start);
        std::memcpy(moved + start + shift - indent, PostMarking::kIndent.data(), indent);
    }
}

bool PostDivider::Finish() {
    if (m_inLines) {
        m_byLines.Finish(m_post);
        return true;
    }
    // Only the division by characters can ask for another build; by lines, one pass is enough.
    return m_byCharacters.Finish(m_post);
}
