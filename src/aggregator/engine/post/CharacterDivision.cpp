#include "post/CharacterDivision.h"

#include <algorithm>
#include <cstring>

#include "text/Utf8.h"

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

CharacterDivision::CharacterDivision(PostLimit limit, PartNumbering numbering)
    : m_limit(static_cast<std::size_t>(limit.CharacterCount())),
      m_numbering(numbering),
      m_next(numbering) {}

void CharacterDivision::Start(PostLayout& post) {
    StartSegment(post, 0);
}

void CharacterDivision::ExpectLines(PostLayout& post, std::size_t bytes) {
    if (m_numbering.m_digits == 0 || m_segment.empty) {
        return;
    }
    // A file's bytes count about as many characters: more where a line ends
    // in LF alone or a character is escaped, fewer only where the file is
    // not in UTF-8 or, in Markdown, not ASCII. A guess that proves wrong
    // costs a move, no more.
    const std::size_t guess = post.Length(post.block.begin, post.text.Size()) + bytes;
    if (m_segment.length + guess <= m_limit) {
        return;
    }
    m_segmentBefore = m_segment;
    CloseSegment(post, post.block.begin);
    StartSegment(post, post.block.begin);
    m_startedAhead = true;
}

void CharacterDivision::EndBlock(PostLayout& post, int blockLines) {
    const PostMarking& marking = post.block.marking;
    // A block of more bytes than its count can take in the limit cannot fit,
    // and need not be counted whole.
    const std::size_t blockBytes = post.text.Size() - post.block.begin;
    const std::size_t length =
        blockBytes <= m_limit * marking.MostBytesPerUnit()
            ? std::min(post.Length(post.block.begin, post.text.Size()), m_limit + 1)
            : m_limit + 1;
    m_undividedLength = std::min(m_undividedLength + length, m_limit + 1);
    if (m_startedAhead) {
        m_startedAhead = false;
        if (m_segmentBefore.length + length <= m_limit) {
            ReturnToSegmentBefore(post);
        }
    }
    if (m_segment.length + length <= m_limit) {
        KeepBlockInSegment(post, length, blockLines);
        return;
    }
    if (!m_segment.empty) {
        CloseSegment(post, post.block.begin);
        // A block that fits no segment is laid out anew with its part lines:
        // its segment's part line is made then, and the block is moved once.
        const bool fits = PartLineBytes(post.segments.size() + 1) + length <= m_limit;
        StartSegment(post, post.block.begin, !fits);
        if (!fits) {
            DivideBlock(post, PartLineBytes(post.segments.size() + 1));
            return;
        }
    }
    if (m_segment.length + length <= m_limit) {
        KeepBlockInSegment(post, length, blockLines);
        return;
    }
    DivideBlock(post, 0);
}

void CharacterDivision::KeepBlockInSegment(PostLayout& post, std::size_t length, int blockLines) {
    post.AddPiece(post.block.begin, post.text.Size() - post.block.begin, blockLines);
    m_segment.length += length;
    m_segment.lines += blockLines;
    m_segment.empty = false;
}

bool CharacterDivision::Finish(PostLayout& post) {
    if (!m_segment.empty || post.segments.empty()) {
        CloseSegment(post, post.text.Size());
    }
    const std::size_t digits = m_numbering.m_digits;
    // No part lines where the whole post fits one segment.
    const std::size_t needed = m_undividedLength <= m_limit ? 0 : DigitsOf(post.segments.size());
    const bool tried = (m_numbering.m_tried & (1u << needed)) != 0;
    if (needed > digits || (needed < digits && !tried && post.segments.size() > 1)) {
        m_next.m_tried = m_numbering.m_tried | (1u << digits);
        m_next.m_digits = needed;
        return false;
    }
    // Room for longer counts than needed (or a lone segment's part line)
    // is given back as the part lines are written.
    WritePartLines(post);
    return true;
}

// The block, alone in its segment and at the end of the post, is laid out
// again as its parts, the first after its segment's part line where that is
// `firstPartLine` bytes still to be made. Each part's lines move towards the
// end by the headers and marks inserted before them, so they are moved last
// part first, in place.
void CharacterDivision::DivideBlock(PostLayout& post, std::size_t firstPartLine) {
    const PostMarking& marking = post.block.marking;
    const std::size_t blockBegin = post.block.begin;
    std::string name(post.text.View().substr(blockBegin, post.block.nameSize));
    // A name that would take more than half of a further part is cut for
    // this block, so that each part still holds a fair share of its lines
    // (no file system gives a name that long in a segment of 1000
    // characters or more, short of a name of hundreds of '&').
    const std::size_t nameRoom = m_limit / 2 - kContinued.size();
    const bool nameCut = marking.Length(name) > nameRoom;
    if (nameCut) {
        name.resize(marking.CutNameLine(name, nameRoom));
    }
    const std::string& open = marking.Open();
    const std::string firstHeader = name + std::string(kLineEnd) + open;
    const std::string furtherHeader = name + std::string(kContinued) + std::string(kLineEnd) + open;

    const std::size_t contentBegin = post.block.LinesBegin();
    const std::size_t contentEnd = post.text.Size() - marking.End().size();
    const std::size_t firstLength = marking.Length(firstHeader);
    const std::size_t furtherLength = marking.Length(furtherHeader);
    const std::vector<Part> parts =
        PartsOf(post, contentBegin, contentEnd, firstLength, furtherLength);

    // Where each part's segment and its name line begin once laid out (the
    // first part's segment began before it), and the size of the whole.
    std::vector<std::size_t> segmentBegins;
    std::vector<std::size_t> partBegins;
    std::size_t size = blockBegin;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        segmentBegins.push_back(size);
        size += n > 0 ? PartLineBytes(post.segments.size() + 1 + n) : firstPartLine;
        partBegins.push_back(size);
        const Part& part = parts[n];
        size += (n == 0 ? firstHeader : furtherHeader).size() + ContinuedIndent(post, part) +
                (part.to - part.from) + (part.endsInsideALine ? kLineEnd.size() : 0) +
                (part.last ? marking.End() : marking.Close()).size();
    }

    // A cut name moves the first part's lines back: those are then taken
    // from a copy.
    std::string copy;
    std::size_t copyOffset = 0;
    if (nameCut) {
        copy = std::string(post.text.View().substr(contentBegin, contentEnd - contentBegin));
        copyOffset = contentBegin;
    }
    post.text.Resize(std::max(size, post.text.Size()));
    char* const text = post.text.Data();
    for (std::size_t n = parts.size(); n-- > 0;) {
        const Part& part = parts[n];
        const std::string& header = n == 0 ? firstHeader : furtherHeader;
        const std::size_t indent = ContinuedIndent(post, part);
        std::size_t at = partBegins[n] + header.size() + indent;
        const std::size_t lines = part.to - part.from;
        const char* source = nameCut ? copy.data() + (part.from - copyOffset) : text + part.from;
        std::memmove(text + at, source, lines);
        std::memcpy(text + partBegins[n], header.data(), header.size());
        std::memcpy(text + partBegins[n] + header.size(), PostMarking::kIndent.data(), indent);
        if (n > 0 || firstPartLine > 0) {
            const std::string partLine = PartLinePlaceholder(post.segments.size() + 1 + n);
            std::memcpy(text + segmentBegins[n], partLine.data(), partLine.size());
        }
        at += lines;
        if (part.endsInsideALine) {
            std::memcpy(text + at, kLineEnd.data(), kLineEnd.size());
            at += kLineEnd.size();
        }
        const std::string& end = part.last ? marking.End() : marking.Close();
        std::memcpy(text + at, end.data(), end.size());
    }
    post.text.Resize(size);

    // Each part's lines: its name line, the opening marks, its own lines
    // (one more where it ends inside a line), the empty line of the last and
    // the closing marks.
    const int openLines = 1 + LinesOf(open);
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const Part& part = parts[n];
        if (n > 0) {
            StartSegment(post, segmentBegins[n], true);
        }
        const std::size_t begin = partBegins[n];
        const std::size_t end = n + 1 < parts.size() ? segmentBegins[n + 1] : size;
        const int lines = openLines + static_cast<int>(part.count.lineFeeds) +
                          (part.endsInsideALine ? 1 : 0) +
                          LinesOf(part.last ? marking.End() : marking.Close());
        post.AddPiece(begin, end - begin, lines, n > 0);
        m_segment.lines += lines;
        m_segment.empty = false;
        if (part.last) {
            m_segment.length += (n == 0 ? firstLength : furtherLength) +
                                ContinuedIndent(post, part) + part.count.length +
                                marking.Length(marking.End());
        } else {
            CloseSegment(post, end);
        }
    }
}

// Splits the lines of a block that fits no segment into parts: each but the
// last as many lines as fill a segment with its part line, the part's name
// line and marks, the last the rest with the block's empty line.
std::vector<CharacterDivision::Part> CharacterDivision::PartsOf(const PostLayout& post,
                                                                std::size_t contentBegin,
                                                                std::size_t contentEnd,
                                                                std::size_t firstHeader,
                                                                std::size_t furtherHeader) const {
    const PostMarking& marking = post.block.marking;
    const std::size_t endLength = marking.Length(marking.End());
    const std::size_t closeLength = marking.Length(marking.Close());
    std::vector<Part> parts;
    std::size_t from = contentBegin;
    bool continues = false;
    for (std::size_t n = 0;; ++n) {
        // The first part's segment holds its part line already.
        const std::size_t before =
            n == 0 ? m_segment.length + firstHeader
                   : PartLineBytes(post.segments.size() + 1 + n) + furtherHeader;
        const std::size_t header =
            before + (continues && marking.Indented() ? PostMarking::kIndent.size() : 0);
        const std::size_t roomOfLast = m_limit - header - endLength;
        if (contentEnd - from <= roomOfLast * marking.MostBytesPerUnit()) {
            const PostTextCount rest = post.Count(from, contentEnd);
            if (rest.length <= roomOfLast) {
                parts.push_back({from, contentEnd, false, true, continues, rest});
                return parts;
            }
        }
        const std::size_t room = m_limit - header - closeLength;
        Fit fit = FitLines(post, from, contentEnd, room);
        bool inside = false;
        if (fit.to == from) {
            fit = FitCharacters(post, from, contentEnd, room - kLineEnd.size());
            inside = true;
        }
        parts.push_back({from, fit.to, inside, false, continues, fit.count});
        continues = inside;
        from = fit.to;
    }
}

// The four spaces that an indented part begins with where it goes on with a
// line that the part before it ended inside.
std::size_t CharacterDivision::ContinuedIndent(const PostLayout& post, const Part& part) const {
    return part.continuesALine && post.block.marking.Indented() ? PostMarking::kIndent.size() : 0;
}

// The most text from `from` that counts at most `room`, at a byte boundary.
// In BBCode's count every byte counts at least 1: `room` bytes, less what
// they count over it. In Markdown's no byte counts more than 1: bytes are
// taken while they leave room.
CharacterDivision::Fit CharacterDivision::Grow(const PostLayout& post, std::size_t from,
                                               std::size_t end, std::size_t room) const {
    Fit fit{from, {}};
    do {
        const std::size_t step = std::min(end - fit.to, room - fit.count.length);
        const PostTextCount added = post.Count(fit.to, fit.to + step);
        fit.count.length += added.length;
        fit.count.lineFeeds += added.lineFeeds;
        fit.to += step;
    } while (post.block.marking.MostBytesPerUnit() > 1 && fit.to < end && fit.count.length < room);
    if (fit.count.length > room) {
        // Each byte counts at least 1: this many fewer bytes count at most `room`.
        const std::size_t back = std::min(fit.count.length - room, fit.to - from);
        Subtract(post, fit, fit.to - back);
    }
    return fit;
}

// The end of the most whole lines from `from` that count at most `room`,
// and their count; `from` when not even the first line fits. Looks at no
// more of the text than `room` can take and one line beyond the result.
CharacterDivision::Fit CharacterDivision::FitLines(const PostLayout& post, std::size_t from,
                                                   std::size_t end, std::size_t room) const {
    const std::string_view text = post.text.View();
    Fit fit = Grow(post, from, end, room);
    if (fit.to > from && text[fit.to - 1] != '\n') {
        const std::size_t lastLineEnd = text.rfind('\n', fit.to - 1);
        Subtract(
            post, fit,
            lastLineEnd != std::string_view::npos && lastLineEnd >= from ? lastLineEnd + 1 : from);
    }
    while (fit.to < end) {
        const std::size_t span = std::min(
            end - fit.to, (room - fit.count.length) * post.block.marking.MostBytesPerUnit() + 1);
        const void* found = std::memchr(text.data() + fit.to, '\n', span);
        if (found == nullptr) {
            break;
        }
        const auto lineEnd =
            static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
        const PostTextCount line = post.Count(fit.to, lineEnd);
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
CharacterDivision::Fit CharacterDivision::FitCharacters(const PostLayout& post, std::size_t from,
                                                        std::size_t end, std::size_t room) const {
    const std::string_view text = post.text.View();
    Fit fit = Grow(post, from, end, room);
    std::size_t boundary = fit.to;
    while (boundary > from && boundary < end && IsContinuationByte(text[boundary])) {
        --boundary;
    }
    Subtract(post, fit, boundary);
    while (fit.to < end && text[fit.to] != '\r') {
        std::size_t next = fit.to + 1;
        while (next < end && IsContinuationByte(text[next])) {
            ++next;
        }
        const std::size_t characterLength = post.Length(fit.to, next);
        if (fit.count.length + characterLength > room) {
            break;
        }
        fit.count.length += characterLength;
        fit.to = next;
    }
    return fit;
}

// Takes the text from `to` on off the fit.
void CharacterDivision::Subtract(const PostLayout& post, Fit& fit, std::size_t to) const {
    const PostTextCount removed = post.Count(to, fit.to);
    fit.count.length -= removed.length;
    fit.count.lineFeeds -= removed.lineFeeds;
    fit.to = to;
}

void CharacterDivision::CloseSegment(PostLayout& post, std::size_t end) const {
    post.CloseSegment(m_segment.begin, end, m_segment.lines);
}

// A segment that begins at `begin`, with room for its part line made there:
// a block already added after it moves on by the line.
void CharacterDivision::StartSegment(PostLayout& post, std::size_t begin, bool partLineWritten) {
    m_segment = Filling{};
    m_segment.begin = begin;
    const std::size_t partLine = PartLineBytes(post.segments.size() + 1);
    if (partLine == 0) {
        return;
    }
    if (!partLineWritten) {
        post.text.Insert(begin, PartLinePlaceholder(post.segments.size() + 1));
        if (post.block.begin >= begin && begin < post.text.Size() - partLine) {
            post.block.begin += partLine;
        }
    }
    m_segment.lines = 2;
    m_segment.length = partLine;
}

// Takes back the segment begun ahead of a block that fits the one before.
void CharacterDivision::ReturnToSegmentBefore(PostLayout& post) {
    const std::size_t partLine = m_segment.length;
    post.text.Erase(m_segment.begin, partLine);
    post.block.begin -= partLine;
    post.segments.pop_back();
    post.lineCounts.pop_back();
    m_segment = m_segmentBefore;
}

std::size_t CharacterDivision::PartLineBytes(std::size_t number) const {
    const std::size_t digits = m_numbering.m_digits;
    return digits == 0 ? 0 : PartLineSize(DigitsOf(number), digits);
}

std::string CharacterDivision::PartLinePlaceholder(std::size_t number) const {
    std::string line = PartLine(number, 1);
    const std::size_t digitsAt = line.size() - 2 * kLineEnd.size() - 1;
    line.replace(digitsAt, 1, m_numbering.m_digits, kUnknownDigit);
    return line;
}

// Writes the count of segments into every part line. Where its room was
// made for more digits, or the post is one segment after all, the text
// moves back by what is left over, segment by segment.
void CharacterDivision::WritePartLines(PostLayout& post) const {
    if (m_numbering.m_digits == 0) {
        return;
    }
    const std::size_t count = post.segments.size();
    std::vector<std::size_t> shifts(count);
    std::size_t removed = 0;
    char* const text = post.text.Data();
    for (std::size_t n = 0; n < count; ++n) {
        PostSegment& segment = post.segments[n];
        const std::size_t reserved = PartLineBytes(n + 1);
        const std::string line = count > 1 ? PartLine(n + 1, count) : std::string();
        const std::size_t contentBegin = segment.begin + reserved;
        const std::size_t contentSize = segment.size - reserved;
        const std::size_t begin = segment.begin - removed;
        removed += reserved - line.size();
        if (removed > 0) {
            std::memmove(text + begin + line.size(), text + contentBegin, contentSize);
        }
        std::memcpy(text + begin, line.data(), line.size());
        segment = {begin, line.size() + contentSize};
        shifts[n] = removed;
        if (line.empty()) {
            post.lineCounts[n] -= 2;
        }
    }
    post.text.Resize(post.text.Size() - removed);
    for (PostPiece& piece : post.pieces) {
        piece.begin -= shifts[piece.segment];
    }
}
