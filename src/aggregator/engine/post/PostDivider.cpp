#include "post/PostDivider.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "text/LargeText.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The mark a part line's count of segments is written over once it is known.
constexpr char kUnknownDigit = '0';

bool IsContinuationByte(char byte) {
    return IsUtf8ContinuationByte(static_cast<unsigned char>(byte));
}

}  // namespace

PartNumbering PartNumbering::Guess(PostLimit limit, std::size_t expectedBytes) {
    PartNumbering numbering;
    const auto characters = static_cast<std::size_t>(limit.CharacterCount());
    if (!limit.InLines() && expectedBytes > characters) {
        numbering.m_digits = DigitsOf((expectedBytes + characters - 1) / characters);
    }
    return numbering;
}

PostDivider::PostDivider(const PostStyle& style, std::string& post,
                         std::vector<PostSegment>& segments, std::vector<int>& lineCounts,
                         PartNumbering numbering)
    : m_limit(style.limit),
      m_format(style.format),
      m_marking(style.format),
      m_numbering(numbering),
      m_next(numbering),
      m_post(post),
      m_segments(segments),
      m_lineCounts(lineCounts) {
    if (m_limit.InLines()) {
        m_numbering.m_digits = 0;
    }
    m_post.clear();
    m_segments.clear();
    m_lineCounts.clear();
}

void PostDivider::BeginBlock(std::string_view name) {
    if (m_blockCount == 0) {
        // The first segment's part line where the post is begun, which the
        // caller may have cleared since.
        m_post.clear();
        StartSegment(0);
    }
    ++m_blockCount;
    m_marking = PostMarking(m_format);
    m_linesIndented = false;
    m_blockBegin = m_post.size();
    if (m_marking.Entry().escapesNames) {
        m_post += m_marking.NameLine(name);
    } else {
        m_post += name;
    }
    m_nameSize = m_post.size() - m_blockBegin;
    m_post += kLineEnd;
    m_post += m_marking.Open();
}

void PostDivider::EndBlock(int lineCount) {
    MarkLines();
    m_post += m_marking.End();
    const int blockLines = 1 + LinesOf(m_marking.Open()) + lineCount + LinesOf(m_marking.End());
    if (m_limit.InLines()) {
        // The name line, "[CODE]", the empty line and "[/CODE]".
        EndBlockByLines(blockLines, lineCount + 4);
    } else {
        EndBlockByCharacters(blockLines);
    }
    m_firstBlock = false;
}

// The block's lines as its format marks them: each after four spaces when
// indented; between fences longer than any run of backticks in them, or
// indented where no such fence fits a segment.
void PostDivider::MarkLines() {
    const std::size_t openBegin = m_blockBegin + m_nameSize + kLineEnd.size();
    const std::size_t contentBegin = openBegin + m_marking.Open().size();
    if (m_marking.Indented()) {
        if (!m_linesIndented) {
            Indent(contentBegin);
        }
        return;
    }
    const PostFormatEntry& entry = m_marking.Entry();
    if (entry.fenceFor == nullptr) {
        return;
    }
    const std::size_t fence =
        entry.fenceFor(m_post.data() + contentBegin, m_post.size() - contentBegin, m_limit);
    if (fence == 0) {
        // Code all the same, whatever the lines hold.
        const PostMarking fallback(entry.fallback);
        m_post.replace(openBegin, m_marking.Open().size(), fallback.Open());
        m_marking = fallback;
        Indent(openBegin + m_marking.Open().size());
    } else if (fence > PostMarking::kShortestFence) {
        const PostMarking wider(m_format, fence);
        m_post.replace(openBegin, m_marking.Open().size(), wider.Open());
        m_marking = wider;
    }
}

void PostDivider::AppendLines(const char* bytes, std::size_t size, int lines) {
    if (!m_marking.Indented() || size == 0) {
        m_post.append(bytes, size);
        return;
    }
    const std::size_t indent = PostMarking::kIndent.size();
    std::size_t from = 0;
    std::size_t to = m_post.size();
    std::size_t told = static_cast<std::size_t>(std::max(lines, 0));
    // Where the lines are more than told, the rest goes again with room for
    // a line in every byte left.
    while (from < size) {
        const std::size_t room = to + (size - from) + indent * (told + 1);
        MakeRoom(room);
        m_post.resize(room);
        const IndentedCopy copied = IndentInto(bytes + from, size - from, told, to);
        from += copied.from;
        to = copied.to;
        told = size - from;
    }
    m_post.resize(to);
    m_linesIndented = true;
}

// Copies the lines to `at` with four spaces before each, as far as the room
// made for them and `told` + 1 indents goes: all of them, or up to the start
// of the first line beyond. Sixteen bytes at a time are copied whole and
// kept up to their first line feed, so that a line of some fifty bytes costs
// a few steps rather than a search and two copies of its own; that room
// takes each sixteen bytes whole.
PostDivider::IndentedCopy PostDivider::IndentInto(const char* bytes, std::size_t size,
                                                  std::size_t told, std::size_t at) {
    const std::size_t indent = PostMarking::kIndent.size();
    char* const text = &m_post[0];
    std::size_t out = at;
    std::size_t n = 0;
    std::size_t lineFeeds = 0;
    // Begins the line after the line feed before `n` with its indent; false
    // where there is no room for it.
    const auto nextLine = [&] {
        if (n == size) {
            return true;
        }
        if (lineFeeds == told) {
            return false;
        }
        ++lineFeeds;
        std::memcpy(text + out, PostMarking::kIndent.data(), indent);
        out += indent;
        return true;
    };
    std::memcpy(text + out, PostMarking::kIndent.data(), indent);
    out += indent;
#ifdef __SSE2__
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (n + 16 <= size) {
        __m128i chunk;
        std::memcpy(&chunk, bytes + n, sizeof chunk);
        std::memcpy(text + out, &chunk, sizeof chunk);
        const int feeds = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed));
        if (feeds == 0) {
            out += 16;
            n += 16;
            continue;
        }
        const auto kept = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(feeds))) + 1;
        out += kept;
        n += kept;
        if (!nextLine()) {
            return {n, out};
        }
    }
#endif
    while (n < size) {
        text[out++] = bytes[n];
        if (bytes[n++] == '\n' && !nextLine()) {
            return {n, out};
        }
    }
    return {n, out};
}

void PostDivider::ExpectLines(std::size_t bytes) {
    if (m_limit.InLines() || m_numbering.m_digits == 0 || m_segment.empty) {
        return;
    }
    // A file's bytes count about as many characters: more where a line ends
    // in LF alone or a character is escaped, fewer only where the file is
    // not in UTF-8 or, in Markdown, not ASCII. A guess that proves wrong
    // costs a move, no more.
    const std::size_t guess = Length(m_blockBegin, m_post.size()) + bytes;
    if (m_segment.length + guess <= static_cast<std::size_t>(m_limit.CharacterCount())) {
        return;
    }
    m_segmentBefore = m_segment;
    CloseSegment(m_blockBegin);
    StartSegment(m_blockBegin);
    m_startedAhead = true;
}

// Puts four spaces before each line from `begin` on, in place: the lines
// move towards the end, last line first.
void PostDivider::Indent(std::size_t begin) {
    m_lineEnds.clear();
    const char* const text = m_post.data();
    for (std::size_t at = begin; at < m_post.size();) {
        const void* found = std::memchr(text + at, '\n', m_post.size() - at);
        if (found == nullptr) {
            break;
        }
        at = static_cast<std::size_t>(static_cast<const char*>(found) - text) + 1;
        m_lineEnds.push_back(at);
    }
    const std::size_t oldSize = m_post.size();
    const std::size_t indent = PostMarking::kIndent.size();
    MakeRoom(oldSize + indent * m_lineEnds.size());
    m_post.resize(oldSize + indent * m_lineEnds.size());
    char* const moved = &m_post[0];
    for (std::size_t n = m_lineEnds.size(); n-- > 0;) {
        const std::size_t start = n == 0 ? begin : m_lineEnds[n - 1];
        const std::size_t shift = indent * (n + 1);
        std::memmove(moved + start + shift, moved + start, m_lineEnds[n] - start);
        std::memcpy(moved + start + shift - indent, PostMarking::kIndent.data(), indent);
    }
}

void PostDivider::EndBlockByLines(int blockLines, int bbcodeLines) {
    AddPiece(m_blockBegin, m_post.size() - m_blockBegin, blockLines);
    m_segment.lines += blockLines;
    m_segment.bbcodeLines += bbcodeLines;
    m_segment.empty = false;
    if (!m_firstBlock && m_segment.bbcodeLines > PostLimit::kLines) {
        CloseSegment(m_post.size());
        StartSegment(m_post.size());
    }
}

void PostDivider::EndBlockByCharacters(int blockLines) {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    // A block of more bytes than its count can take in the limit cannot fit,
    // and need not be counted whole.
    const std::size_t blockBytes = m_post.size() - m_blockBegin;
    const std::size_t length = blockBytes <= limit * m_marking.MostBytesPerUnit()
                                   ? std::min(Length(m_blockBegin, m_post.size()), limit + 1)
                                   : limit + 1;
    m_undividedLength = std::min(m_undividedLength + length, limit + 1);
    if (m_startedAhead) {
        m_startedAhead = false;
        if (m_segmentBefore.length + length <= limit) {
            ReturnToSegmentBefore();
        }
    }
    if (m_segment.length + length <= limit) {
        KeepBlockInSegment(blockBytes, length, blockLines);
        return;
    }
    if (!m_segment.empty) {
        CloseSegment(m_blockBegin);
        // A block that fits no segment is laid out anew with its part lines:
        // its segment's part line is made then, and the block is moved once.
        const bool fits = PartLineBytes(m_segments.size() + 1) + length <= limit;
        StartSegment(m_blockBegin, !fits);
        if (!fits) {
            DivideBlock(PartLineBytes(m_segments.size() + 1));
            return;
        }
    }
    if (m_segment.length + length <= limit) {
        KeepBlockInSegment(blockBytes, length, blockLines);
        return;
    }
    DivideBlock(0);
}

void PostDivider::KeepBlockInSegment(std::size_t blockBytes, std::size_t length, int blockLines) {
    AddPiece(m_blockBegin, blockBytes, blockLines);
    m_segment.length += length;
    m_segment.lines += blockLines;
    m_segment.empty = false;
}

bool PostDivider::Finish() {
    if (!m_segment.empty || m_segments.empty()) {
        CloseSegment(m_post.size());
    }
    if (m_limit.InLines()) {
        return true;
    }
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    const std::size_t digits = m_numbering.m_digits;
    // No part lines where the whole post fits one segment.
    const std::size_t needed = m_undividedLength <= limit ? 0 : DigitsOf(m_segments.size());
    const bool tried = (m_numbering.m_tried & (1u << needed)) != 0;
    if (needed > digits || (needed < digits && !tried && m_segments.size() > 1)) {
        m_next.m_tried = m_numbering.m_tried | (1u << digits);
        m_next.m_digits = needed;
        return false;
    }
    // Room for longer counts than needed (or a lone segment's part line)
    // is given back as the part lines are written.
    WritePartLines();
    return true;
}

// The block, alone in its segment and at the end of the post, is laid out
// again as its parts, the first after its segment's part line where that is
// `firstPartLine` bytes still to be made. Each part's lines move towards the end by the headers
// and marks inserted before them, so they are moved last part first, in place.
void PostDivider::DivideBlock(std::size_t firstPartLine) {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    std::string name = m_post.substr(m_blockBegin, m_nameSize);
    // A name that would take more than half of a further part is cut for
    // this block, so that each part still holds a fair share of its lines
    // (no file system gives a name that long in a segment of 1000
    // characters or more, short of a name of hundreds of '&').
    const std::size_t nameRoom = limit / 2 - kContinued.size();
    const bool nameCut = m_marking.Length(name) > nameRoom;
    if (nameCut) {
        name.resize(m_marking.CutNameLine(name, nameRoom));
    }
    const std::string& open = m_marking.Open();
    const std::string firstHeader = name + std::string(kLineEnd) + open;
    const std::string furtherHeader = name + std::string(kContinued) + std::string(kLineEnd) + open;

    const std::size_t contentBegin = m_blockBegin + m_nameSize + kLineEnd.size() + open.size();
    const std::size_t contentEnd = m_post.size() - m_marking.End().size();
    const std::size_t firstLength = m_marking.Length(firstHeader);
    const std::size_t furtherLength = m_marking.Length(furtherHeader);
    std::vector<Part> parts = PartsOf(contentBegin, contentEnd, firstLength, furtherLength);

    // Where each part's segment and its name line begin once laid out (the
    // first part's segment began before it), and the size of the whole.
    std::vector<std::size_t> segmentBegins;
    std::vector<std::size_t> partBegins;
    std::size_t size = m_blockBegin;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        segmentBegins.push_back(size);
        size += n > 0 ? PartLineBytes(m_segments.size() + 1 + n) : firstPartLine;
        partBegins.push_back(size);
        const Part& part = parts[n];
        size += (n == 0 ? firstHeader : furtherHeader).size() + ContinuedIndent(part) +
                (part.to - part.from) + (part.endsInsideALine ? kLineEnd.size() : 0) +
                (part.last ? m_marking.End() : m_marking.Close()).size();
    }

    // A cut name moves the first part's lines back: those are then taken
    // from a copy.
    std::string copy;
    std::size_t copyOffset = 0;
    if (nameCut) {
        copy = m_post.substr(contentBegin, contentEnd - contentBegin);
        copyOffset = contentBegin;
    }
    MakeRoom(size);
    m_post.resize(std::max(size, m_post.size()));
    for (std::size_t n = parts.size(); n-- > 0;) {
        const Part& part = parts[n];
        const std::string& header = n == 0 ? firstHeader : furtherHeader;
        const std::size_t indent = ContinuedIndent(part);
        std::size_t at = partBegins[n] + header.size() + indent;
        const std::size_t lines = part.to - part.from;
        const char* source =
            nameCut ? copy.data() + (part.from - copyOffset) : m_post.data() + part.from;
        std::memmove(&m_post[at], source, lines);
        std::memcpy(&m_post[partBegins[n]], header.data(), header.size());
        std::memcpy(&m_post[partBegins[n] + header.size()], PostMarking::kIndent.data(), indent);
        if (n > 0 || firstPartLine > 0) {
            const std::string partLine = PartLinePlaceholder(m_segments.size() + 1 + n);
            std::memcpy(&m_post[segmentBegins[n]], partLine.data(), partLine.size());
        }
        at += lines;
        if (part.endsInsideALine) {
            std::memcpy(&m_post[at], kLineEnd.data(), kLineEnd.size());
            at += kLineEnd.size();
        }
        const std::string& end = part.last ? m_marking.End() : m_marking.Close();
        std::memcpy(&m_post[at], end.data(), end.size());
    }
    m_post.resize(size);

    // Each part's lines: its name line, the opening marks, its own lines
    // (one more where it ends inside a line), the empty line of the last and
    // the closing marks.
    const int openLines = 1 + LinesOf(open);
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const Part& part = parts[n];
        if (n > 0) {
            StartSegment(segmentBegins[n], true);
        }
        const std::size_t begin = partBegins[n];
        const std::size_t end = n + 1 < parts.size() ? segmentBegins[n + 1] : size;
        const int lines = openLines + static_cast<int>(part.count.lineFeeds) +
                          (part.endsInsideALine ? 1 : 0) +
                          LinesOf(part.last ? m_marking.End() : m_marking.Close());
        AddPiece(begin, end - begin, lines, n > 0);
        m_segment.lines += lines;
        m_segment.empty = false;
        if (part.last) {
            m_segment.length += (n == 0 ? firstLength : furtherLength) + ContinuedIndent(part) +
                                part.count.length + m_marking.Length(m_marking.End());
        } else {
            CloseSegment(end);
        }
    }
}

// Splits the lines of a block that fits no segment into parts: each but the
// last as many lines as fill a segment with its part line, the part's name
// line and marks, the last the rest with the block's empty line.
std::vector<PostDivider::Part> PostDivider::PartsOf(std::size_t contentBegin,
                                                    std::size_t contentEnd, std::size_t firstHeader,
                                                    std::size_t furtherHeader) const {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    const std::size_t endLength = m_marking.Length(m_marking.End());
    const std::size_t closeLength = m_marking.Length(m_marking.Close());
    std::vector<Part> parts;
    std::size_t from = contentBegin;
    bool continues = false;
    for (std::size_t n = 0;; ++n) {
        // The first part's segment holds its part line already.
        const std::size_t before = n == 0
                                       ? m_segment.length + firstHeader
                                       : PartLineBytes(m_segments.size() + 1 + n) + furtherHeader;
        const std::size_t header =
            before + (continues && m_marking.Indented() ? PostMarking::kIndent.size() : 0);
        const std::size_t roomOfLast = limit - header - endLength;
        if (contentEnd - from <= roomOfLast * m_marking.MostBytesPerUnit()) {
            const PostTextCount rest = Count(from, contentEnd);
            if (rest.length <= roomOfLast) {
                parts.push_back({from, contentEnd, false, true, continues, rest});
                return parts;
            }
        }
        const std::size_t room = limit - header - closeLength;
        Fit fit = FitLines(from, contentEnd, room);
        bool inside = false;
        if (fit.to == from) {
            fit = FitCharacters(from, contentEnd, room - kLineEnd.size());
            inside = true;
        }
        parts.push_back({from, fit.to, inside, false, continues, fit.count});
        continues = inside;
        from = fit.to;
    }
}

// The four spaces that an indented part begins with where it goes on with a
// line that the part before it ended inside.
std::size_t PostDivider::ContinuedIndent(const Part& part) const {
    return part.continuesALine && m_marking.Indented() ? PostMarking::kIndent.size() : 0;
}

// The most text from `from` that counts at most `room`, at a byte boundary.
// In BBCode's count every byte counts at least 1: `room` bytes, less what
// they count over it. In Markdown's no byte counts more than 1: bytes are
// taken while they leave room.
PostDivider::Fit PostDivider::Grow(std::size_t from, std::size_t end, std::size_t room) const {
    Fit fit{from, {}};
    do {
        const std::size_t step = std::min(end - fit.to, room - fit.count.length);
        const PostTextCount added = Count(fit.to, fit.to + step);
        fit.count.length += added.length;
        fit.count.lineFeeds += added.lineFeeds;
        fit.to += step;
    } while (m_marking.MostBytesPerUnit() > 1 && fit.to < end && fit.count.length < room);
    if (fit.count.length > room) {
        // Each byte counts at least 1: this many fewer bytes count at most `room`.
        const std::size_t back = std::min(fit.count.length - room, fit.to - from);
        Subtract(fit, fit.to - back);
    }
    return fit;
}

// The end of the most whole lines from `from` that count at most `room`,
// and their count; `from` when not even the first line fits. Looks at no
// more of the text than `room` can take and one line beyond the result.
PostDivider::Fit PostDivider::FitLines(std::size_t from, std::size_t end, std::size_t room) const {
    Fit fit = Grow(from, end, room);
    if (fit.to > from && m_post[fit.to - 1] != '\n') {
        const std::size_t lastLineEnd = std::string_view(m_post).rfind('\n', fit.to - 1);
        Subtract(fit, lastLineEnd != std::string_view::npos && lastLineEnd >= from ? lastLineEnd + 1
                                                                                   : from);
    }
    while (fit.to < end) {
        const std::size_t span =
            std::min(end - fit.to, (room - fit.count.length) * m_marking.MostBytesPerUnit() + 1);
        const void* found = std::memchr(m_post.data() + fit.to, '\n', span);
        if (found == nullptr) {
            break;
        }
        const auto lineEnd =
            static_cast<std::size_t>(static_cast<const char*>(found) - m_post.data()) + 1;
        const PostTextCount line = Count(fit.to, lineEnd);
        if (fit.count.length + line.length > room) {
            break;
        }
        fit.count.length += line.length;
        fit.count.lineFeeds += line.lineFeeds;
        fit.to = lineEnd;
    }
    return fit;
}

// The end of the most whole characters of the line at `from` that count at
// most `room`; the line itself counts more.
PostDivider::Fit PostDivider::FitCharacters(std::size_t from, std::size_t end,
                                            std::size_t room) const {
    Fit fit = Grow(from, end, room);
    std::size_t boundary = fit.to;
    while (boundary > from && boundary < end && IsContinuationByte(m_post[boundary])) {
        --boundary;
    }
    Subtract(fit, boundary);
    while (fit.to < end && m_post[fit.to] != '\r') {
        std::size_t next = fit.to + 1;
        while (next < end && IsContinuationByte(m_post[next])) {
            ++next;
        }
        const std::size_t characterLength = Length(fit.to, next);
        if (fit.count.length + characterLength > room) {
            break;
        }
        fit.count.length += characterLength;
        fit.to = next;
    }
    return fit;
}

// Takes the text from `to` on off the fit.
void PostDivider::Subtract(Fit& fit, std::size_t to) const {
    const PostTextCount removed = Count(to, fit.to);
    fit.count.length -= removed.length;
    fit.count.lineFeeds -= removed.lineFeeds;
    fit.to = to;
}

PostTextCount PostDivider::Count(std::size_t from, std::size_t to) const {
    return m_marking.Count(m_post.data() + from, to - from);
}

std::size_t PostDivider::Length(std::size_t from, std::size_t to) const {
    return Count(from, to).length;
}

int PostDivider::LinesOf(std::string_view marks) const {
    return static_cast<int>(std::count(marks.begin(), marks.end(), '\n'));
}

// Grows the text at least twofold when it must grow, as the composer does.
void PostDivider::MakeRoom(std::size_t size) {
    if (size > m_post.capacity()) {
        ReserveLargeText(m_post, std::max(size, 2 * m_post.capacity()));
    }
}

void PostDivider::CloseSegment(std::size_t end) {
    m_segments.push_back({m_segment.begin, end - m_segment.begin});
    m_lineCounts.push_back(m_segment.lines);
}

// A block or part, in the segment being filled, of the block last begun.
void PostDivider::AddPiece(std::size_t begin, std::size_t size, int lines, bool continued) {
    m_pieces.push_back({begin, size, lines, m_segments.size(), m_blockCount - 1, continued});
}

// A segment that begins at `begin`; by characters, with room for its part
// line made there: a block already added after it moves on by the line.
void PostDivider::StartSegment(std::size_t begin, bool partLineWritten) {
    m_segment = Filling{};
    m_segment.begin = begin;
    const std::size_t partLine = PartLineBytes(m_segments.size() + 1);
    if (partLine == 0) {
        return;
    }
    if (!partLineWritten) {
        MakeRoom(m_post.size() + partLine);
        m_post.insert(begin, PartLinePlaceholder(m_segments.size() + 1));
        if (m_blockBegin >= begin && begin < m_post.size() - partLine) {
            m_blockBegin += partLine;
        }
    }
    m_segment.lines = 2;
    m_segment.length = partLine;
}

// Takes back the segment begun ahead of a block that fits the one before.
void PostDivider::ReturnToSegmentBefore() {
    const std::size_t partLine = m_segment.length;
    m_post.erase(m_segment.begin, partLine);
    m_blockBegin -= partLine;
    m_segments.pop_back();
    m_lineCounts.pop_back();
    m_segment = m_segmentBefore;
}

std::size_t PostDivider::PartLineBytes(std::size_t number) const {
    const std::size_t digits = m_numbering.m_digits;
    return digits == 0 ? 0 : PartLineSize(DigitsOf(number), digits);
}

std::string PostDivider::PartLinePlaceholder(std::size_t number) const {
    std::string line = PartLine(number, 1);
    const std::size_t digitsAt = line.size() - 2 * kLineEnd.size() - 1;
    line.replace(digitsAt, 1, m_numbering.m_digits, kUnknownDigit);
    return line;
}

// Writes the count of segments into every part line. Where its room was
// made for more digits, or the post is one segment after all, the text
// moves back by what is left over, segment by segment.
void PostDivider::WritePartLines() {
    if (m_numbering.m_digits == 0) {
        return;
    }
    const std::size_t count = m_segments.size();
    std::vector<std::size_t> shifts(count);
    std::size_t removed = 0;
    for (std::size_t n = 0; n < count; ++n) {
        PostSegment& segment = m_segments[n];
        const std::size_t reserved = PartLineBytes(n + 1);
        const std::string line = count > 1 ? PartLine(n + 1, count) : std::string();
        const std::size_t contentBegin = segment.begin + reserved;
        const std::size_t contentSize = segment.size - reserved;
        const std::size_t begin = segment.begin - removed;
        removed += reserved - line.size();
        if (removed > 0) {
            std::memmove(&m_post[begin + line.size()], &m_post[contentBegin], contentSize);
        }
        std::memcpy(&m_post[begin], line.data(), line.size());
        segment = {begin, line.size() + contentSize};
        shifts[n] = removed;
        if (line.empty()) {
            m_lineCounts[n] -= 2;
        }
    }
    m_post.resize(m_post.size() - removed);
    for (PostPiece& piece : m_pieces) {
        piece.begin -= shifts[piece.segment];
    }
}
