#include "post/PostDivider.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cstring>

#include "post/ForumLength.h"
#include "text/LargeText.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kOpenTag = "[CODE]\r\n";
constexpr std::string_view kCloseTag = "[/CODE]\r\n";
// The empty line that ends every block, then its closing tag.
constexpr std::string_view kBlockEnd = "\r\n[/CODE]\r\n";
bool IsContinuationByte(char byte) {
    return IsUtf8ContinuationByte(static_cast<unsigned char>(byte));
}

// The longest start of `name` that counts at most `length`, ending at a
// character boundary.
std::string CutToLength(const std::string& name, std::size_t length) {
    std::size_t end = 0;
    std::size_t counted = 0;
    while (end < name.size()) {
        std::size_t next = end + 1;
        while (next < name.size() && IsContinuationByte(name[next])) {
            ++next;
        }
        counted += ForumLength(name.data() + end, next - end);
        if (counted > length) {
            break;
        }
        end = next;
    }
    return name.substr(0, end);
}

}  // namespace

PostDivider::PostDivider(PostLimit limit, std::string& post, std::vector<PostSegment>& segments,
                         std::vector<int>& lineCounts)
    : m_limit(limit), m_post(post), m_segments(segments), m_lineCounts(lineCounts) {
    m_post.clear();
    StartSegment(0);
}

void PostDivider::BeginBlock(std::string_view nameLine) {
    ++m_blockCount;
    m_blockBegin = m_post.size();
    m_nameSize = nameLine.size();
    m_post += nameLine;
    m_post += kLineEnd;
    m_post += kOpenTag;
}

void PostDivider::EndBlock(int lineCount) {
    m_post += kBlockEnd;
    // The name line, "[CODE]", the empty line and "[/CODE]".
    const int blockLines = lineCount + 4;
    if (m_limit.InLines()) {
        EndBlockByLines(blockLines);
    } else {
        EndBlockByCharacters(blockLines);
    }
    m_firstBlock = false;
}

void PostDivider::EndBlockByLines(int blockLines) {
    AddPiece(m_blockBegin, m_post.size() - m_blockBegin, blockLines);
    m_segmentLines += blockLines;
    if (!m_firstBlock && m_segmentLines > PostLimit::kLines) {
        CloseSegment(m_post.size());
        StartSegment(m_post.size());
    }
}

void PostDivider::EndBlockByCharacters(int blockLines) {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    // Every byte counts at least 1: a block of more bytes than the limit
    // cannot fit, and need not be counted whole.
    const std::size_t blockBytes = m_post.size() - m_blockBegin;
    const std::size_t length =
        blockBytes <= limit ? Length(m_blockBegin, m_post.size()) : limit + 1;
    if (m_segmentLength + length <= limit) {
        AddPiece(m_blockBegin, blockBytes, blockLines);
        m_segmentLength += length;
        m_segmentLines += blockLines;
        return;
    }
    if (m_segmentLines > 0) {
        CloseSegment(m_blockBegin);
        StartSegment(m_blockBegin);
    }
    if (length <= limit) {
        AddPiece(m_blockBegin, blockBytes, blockLines);
        m_segmentLength = length;
        m_segmentLines = blockLines;
        return;
    }
    DivideBlock();
}

void PostDivider::Finish() {
    if (m_segmentLines > 0 || m_segments.empty()) {
        CloseSegment(m_post.size());
    }
}

// The block, alone in its segment and at the end of the post, is laid out
// again as its parts. Each part's lines move towards the end by the headers
// and tags inserted before them, so they are moved last part first, in place.
void PostDivider::DivideBlock() {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    std::string name = m_post.substr(m_blockBegin, m_nameSize);
    // A name that would take more than half of a further part is cut for
    // this block, so that each part still holds a fair share of its lines
    // (no file system gives a name that long in a segment of 1000
    // characters or more, short of a name of hundreds of '&').
    const std::size_t nameRoom = limit / 2 - kContinued.size();
    const bool nameCut = ForumLength(name) > nameRoom;
    if (nameCut) {
        name = CutToLength(name, nameRoom);
    }
    const std::string firstHeader = name + std::string(kLineEnd) + std::string(kOpenTag);
    const std::string furtherHeader =
        name + std::string(kContinued) + std::string(kLineEnd) + std::string(kOpenTag);

    const std::size_t contentBegin = m_blockBegin + m_nameSize + kLineEnd.size() + kOpenTag.size();
    const std::size_t contentEnd = m_post.size() - kBlockEnd.size();
    const std::size_t firstLength = ForumLength(firstHeader);
    const std::size_t furtherLength = ForumLength(furtherHeader);
    std::vector<Part> parts = PartsOf(contentBegin, contentEnd, firstLength, furtherLength);

    // Where each part begins once laid out, and the size of the whole.
    std::vector<std::size_t> partBegins;
    std::size_t size = m_blockBegin;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        partBegins.push_back(size);
        const Part& part = parts[n];
        size += (n == 0 ? firstHeader : furtherHeader).size() + (part.to - part.from) +
                (part.endsInsideALine ? kLineEnd.size() : 0) +
                (part.last ? kBlockEnd.size() : kCloseTag.size());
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
        std::size_t at = partBegins[n] + header.size();
        const std::size_t lines = part.to - part.from;
        const char* source =
            nameCut ? copy.data() + (part.from - copyOffset) : m_post.data() + part.from;
        std::memmove(&m_post[at], source, lines);
        std::memcpy(&m_post[partBegins[n]], header.data(), header.size());
        at += lines;
        if (part.endsInsideALine) {
            std::memcpy(&m_post[at], kLineEnd.data(), kLineEnd.size());
            at += kLineEnd.size();
        }
        const std::string_view end = part.last ? kBlockEnd : kCloseTag;
        std::memcpy(&m_post[at], end.data(), end.size());
    }
    m_post.resize(size);

    // Each part's lines: its name line, "[CODE]", its own lines (one more
    // where it ends inside a line), the empty line of the last, "[/CODE]".
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const Part& part = parts[n];
        const std::size_t begin = partBegins[n];
        const std::size_t end = n + 1 < parts.size() ? partBegins[n + 1] : size;
        m_segmentLines = static_cast<int>(2 + part.count.lineFeeds +
                                          (part.endsInsideALine ? 1 : 0) + (part.last ? 2 : 1));
        AddPiece(begin, end - begin, m_segmentLines, n > 0);
        if (part.last) {
            m_segmentBegin = begin;
            m_segmentLength =
                (n == 0 ? firstLength : furtherLength) + part.count.length + ForumLength(kBlockEnd);
        } else {
            m_segmentBegin = begin;
            CloseSegment(end);
        }
    }
}

// Splits the lines of a block that fits no segment into parts: each but the
// last as many lines as fill a segment with the part's name line and tags,
// the last the rest with the block's empty line.
std::vector<PostDivider::Part> PostDivider::PartsOf(std::size_t contentBegin,
                                                    std::size_t contentEnd, std::size_t firstHeader,
                                                    std::size_t furtherHeader) const {
    const auto limit = static_cast<std::size_t>(m_limit.CharacterCount());
    std::vector<Part> parts;
    std::size_t from = contentBegin;
    for (bool first = true;; first = false) {
        const std::size_t header = first ? firstHeader : furtherHeader;
        const std::size_t roomOfLast = limit - header - ForumLength(kBlockEnd);
        if (contentEnd - from <= roomOfLast) {
            const PostTextCount rest = Count(from, contentEnd);
            if (rest.length <= roomOfLast) {
                parts.push_back({from, contentEnd, false, true, rest});
                return parts;
            }
        }
        const std::size_t room = limit - header - ForumLength(kCloseTag);
        Fit fit = FitLines(from, contentEnd, room);
        bool inside = false;
        if (fit.to == from) {
            fit = FitCharacters(from, contentEnd, room - kLineEnd.size());
            inside = true;
        }
        parts.push_back({from, fit.to, inside, false, fit.count});
        from = fit.to;
    }
}

// The end of the most whole lines from `from` that count at most `room`,
// and their count; `from` when not even the first line fits. Looks at no
// more of the text than `room` bytes and one line beyond the result.
PostDivider::Fit PostDivider::FitLines(std::size_t from, std::size_t end, std::size_t room) const {
    Fit fit{std::min(end, from + room), {}};
    fit.count = Count(from, fit.to);
    if (fit.count.length > room) {
        // Each byte counts at least 1: this many fewer bytes count at most `room`.
        const std::size_t back = std::min(fit.count.length - room, fit.to - from);
        Subtract(fit, fit.to - back);
    }
    if (fit.to > from && m_post[fit.to - 1] != '\n') {
        const std::size_t lastLineEnd = std::string_view(m_post).rfind('\n', fit.to - 1);
        Subtract(fit, lastLineEnd != std::string_view::npos && lastLineEnd >= from ? lastLineEnd + 1
                                                                                   : from);
    }
    while (fit.to < end) {
        const std::size_t span = std::min(end - fit.to, room - fit.count.length + 1);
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
    Fit fit{std::min(end, from + room), {}};
    fit.count = Count(from, fit.to);
    if (fit.count.length > room) {
        const std::size_t back = std::min(fit.count.length - room, fit.to - from);
        Subtract(fit, fit.to - back);
    }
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
    return CountPostText(m_post.data() + from, to - from);
}

std::size_t PostDivider::Length(std::size_t from, std::size_t to) const {
    return ForumLength(m_post.data() + from, to - from);
}

// Grows the text at least twofold when it must grow, as the composer does.
void PostDivider::MakeRoom(std::size_t size) {
    if (size > m_post.capacity()) {
        ReserveLargeText(m_post, std::max(size, 2 * m_post.capacity()));
    }
}

void PostDivider::CloseSegment(std::size_t end) {
    m_segments.push_back({m_segmentBegin, end - m_segmentBegin});
    m_lineCounts.push_back(m_segmentLines);
}

// A block or part, in the segment being filled, of the block last begun.
void PostDivider::AddPiece(std::size_t begin, std::size_t size, int lines, bool continued) {
    m_pieces.push_back({begin, size, lines, m_segments.size(), m_blockCount - 1, continued});
}

void PostDivider::StartSegment(std::size_t begin) {
    m_segmentBegin = begin;
    m_segmentLines = 0;
    m_segmentLength = 0;
}
