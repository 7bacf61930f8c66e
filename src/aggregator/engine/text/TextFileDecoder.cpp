#include "text/TextFileDecoder.h"

#include "text/AnsiCodePage.h"
#include "text/LargeText.h"
#include "text/TextFileReader.h"
#include "text/Utf8.h"

#include <wx/file.h>
#include <wx/filefn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#ifndef __WINDOWS__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "folders/SystemPathBytes.h"
#endif

namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr const char* kReplacementUtf8 = "\xEF\xBF\xBD";

// Decodes one strict UTF-8 sequence starting at bytes[i] (a byte >= 0x80);
// returns its length, or 0 when the sequence is not well-formed UTF-8.
size_t DecodeMultiByte(const unsigned char* bytes, size_t i, size_t size, std::uint32_t& cp) {
    const unsigned char lead = bytes[i];
    size_t length;
    std::uint32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    if (size - i < length) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (!IsUtf8ContinuationByte(bytes[i + k])) {
            return 0;
        }
        cp = (cp << 6) | (bytes[i + k] & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Bytes looked at in one slice.
constexpr size_t kChunk = 256 * 1024;

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t EightBytesAt(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Eight bytes of plain ASCII text: none at or above 0x80, none below 0x0E
// (NUL, LF and CR lie there).
bool IsPlainText(std::uint64_t word) {
    constexpr std::uint64_t kBelow0E = 0x0E0E0E0E0E0E0E0EULL;
    return ((word | ((word - kBelow0E) & ~word)) & kHighBits) == 0;
}

bool IsValidUtf8(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size;) {
        if (i + 8 <= size && (EightBytesAt(bytes + i) & kHighBits) == 0) {
            i += 8;
            continue;
        }
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const size_t length = DecodeMultiByte(bytes, i, size, cp);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// The UTF-8 text alone of the bytes from `i` to `sliceEnd` (valid UTF-8):
// the lines are the bytes themselves, each ended with CR LF, a NUL becomes
// U+FFFD. Text whose lines end with CR LF already is copied in long runs.
// Moves `i` past the slice (a sequence may run past its end) and
// `lineStart` to the start of the open line; returns the lines ended.
int AppendValidUtf8Lines(const unsigned char* bytes, size_t& i, size_t sliceEnd, size_t size,
                         size_t& lineStart, PostOutput& out) {
    int count = 0;
    size_t copyFrom = i;
    const char* const chars = reinterpret_cast<const char*>(bytes);
    while (i < sliceEnd) {
        if (i + 8 <= sliceEnd && IsPlainText(EightBytesAt(bytes + i))) {
            i += 8;
            continue;
        }
        const unsigned char byte = bytes[i];
        if (byte >= 0x80) {
            std::uint32_t cp = 0;
            i += DecodeMultiByte(bytes, i, size, cp);
        } else if (byte == '\n' || byte == '\r') {
            ++count;
            if (byte == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
                i += 2;  // already the post's line end: the bytes are copied as they are
            } else {
                out.Append(chars + copyFrom, i - copyFrom);
                out.AppendLineEnd();
                copyFrom = ++i;
            }
            lineStart = i;
        } else if (byte == 0) {
            out.Append(chars + copyFrom, i - copyFrom);
            out.Append(kReplacementUtf8, 3);
            copyFrom = ++i;
        } else {
            ++i;
        }
    }
    out.Append(chars + copyFrom, i - copyFrom);
    return count;
}

// The fast path for bytes known to be valid UTF-8 without a byte-order
// mark: split in one pass, slice by slice; the UTF-8 form of each line is
// its own bytes.
int AppendValidUtf8(const unsigned char* bytes, size_t size, PostOutput& out) {
    int count = 0;
    size_t lineStart = 0;  // where the current line begins
    size_t i = 0;
    while (i < size) {
        const size_t sliceEnd = std::min(size, i + kChunk);
        count += AppendValidUtf8Lines(bytes, i, sliceEnd, size, lineStart, out);
    }
    if (lineStart < size) {
        out.AppendLineEnd();
        ++count;
    }
    return count;
}

// Bytes that wxConvAuto could take for a byte-order mark, or that begin with
// a NUL, are left to the toolkit.
bool MayStartWithByteOrderMark(const unsigned char* bytes, size_t size) {
    if (size == 0) {
        return false;
    }
    const unsigned char first = bytes[0];
    return first == 0x00 || first == 0xFF || first == 0xFE || first == 0xEF;
}

bool HasUtf8ByteOrderMark(const unsigned char* bytes, size_t size) {
    return size >= 4 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

// Where the first byte at or after `i` lies that is not plain ASCII text
// (at or above 0x80, or below 0x0E, where NUL, LF and CR lie); `size` when
// there is none. Sixteen bytes at a time where the processor has SSE2 (every
// x86-64 one): as signed bytes, both kinds are less than 0x0E.
size_t NextNonPlainByte(const unsigned char* bytes, size_t i, size_t size) {
#ifdef __SSE2__
    const __m128i firstPlain = _mm_set1_epi8(0x0E);
    for (; i + 16 <= size; i += 16) {
        __m128i v;
        std::memcpy(&v, bytes + i, sizeof v);
        const int mask = _mm_movemask_epi8(_mm_cmplt_epi8(v, firstPlain));
        if (mask != 0) {
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i + 8 <= size && IsPlainText(EightBytesAt(bytes + i)); i += 8) {
    }
    for (; i < size; ++i) {
        if (bytes[i] >= 0x80 || bytes[i] < 0x0E) {
            return i;
        }
    }
    return size;
}

// The number of lines of bytes that are post text as they are: valid UTF-8
// with no byte-order mark, no NUL, and every line ended by CR LF but
// perhaps the last; -1 for any other bytes, which must be decoded. One pass,
// sixteen bytes at a time where the text is plain.
int LinesOfPostText(const char* chars, size_t size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(chars);
    if (MayStartWithByteOrderMark(bytes, size)) {
        return -1;  // the decoding decides what such a start is
    }
    int lines = 0;
    for (size_t i = 0; i < size;) {
        i = NextNonPlainByte(bytes, i, size);
        if (i == size) {
            break;
        }
        const unsigned char byte = bytes[i];
        if (byte >= 0x80) {
            std::uint32_t cp = 0;
            const size_t length = DecodeMultiByte(bytes, i, size, cp);
            if (length == 0) {
                return -1;
            }
            i += length;
        } else if (byte == '\r') {
            if (i + 1 == size || bytes[i + 1] != '\n') {
                return -1;
            }
            ++lines;
            i += 2;
        } else if (byte == '\n' || byte == 0) {
            return -1;  // a line feed alone, or a NUL
        } else {
            ++i;
        }
    }
    return size > 0 && bytes[size - 1] != '\n' ? lines + 1 : lines;
}

// The toolkit's way, for everything but plain UTF-8: decode by the
// byte-order mark or in the user's ANSI code page, then split the text as
// wxTextFile does.
int AppendThroughToolkit(const char* bytes, size_t size, PostOutput& out) {
    const wxString text = AnsiCodePage::Decode(bytes, size);
    int lines = 0;
    size_t lineStart = 0;
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        const wxUniChar ch = text[i];
        if (ch == '\r' || ch == '\n') {
            AppendPostLine(text.substr(lineStart, i - lineStart), out);
            ++lines;
            if (ch == '\r' && i + 1 < length && text[i + 1] == '\n') {
                ++i;
            }
            lineStart = i + 1;
        }
    }
    if (lineStart < length) {
        AppendPostLine(text.substr(lineStart), out);
        ++lines;
    }
    return lines;
}

[[maybe_unused]] bool IsHighSurrogate(wchar_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}
[[maybe_unused]] bool IsLowSurrogate(wchar_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

// The toolkit's decoders can yield values that are no Unicode character (a
// four-byte sequence above U+10FFFF, a lone surrogate); it cannot encode
// them again and would drop the text. Each becomes U+FFFD, and so does NUL,
// at which the clipboard text would end.
std::wstring WithValidCharacters(const wchar_t* chars, size_t length) {
    std::wstring text(chars, length);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<std::uint32_t>(text[i]);
        if (ch == 0) {
            text[i] = kReplacement;
        } else if constexpr (sizeof(wchar_t) == 2) {
            if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                ++i;
            } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
                text[i] = kReplacement;
            }
        } else if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
            text[i] = kReplacement;
        }
    }
    return text;
}

wxScopedCharBuffer ValidUtf8(const wxString& line) {
    const std::wstring valid = WithValidCharacters(line.wc_str(), line.length());
    return wxConvUTF8.cWC2MB(valid.c_str(), valid.size(), nullptr);
}

// How a file was read with the system's own calls.
enum class SystemRead {
    kWhole,          // its bytes are in the buffer
    kNotAPlainFile,  // a folder, a FIFO, a device: never opened
    kLeftToToolkit,  // missing, unreadable or failed: read the toolkit's way, which names the fault
};

#ifndef __WINDOWS__
// A plain file (or a link to one) with the fewest calls to the system: one
// stat instead of the toolkit's two, and the open file's own fstat for its
// length instead of three seeks, its name converted once (an ASCII name
// not by the toolkit at all). Anything but a plain file that could be
// opened and read is left to the toolkit's way.
SystemRead ReadPlainFileWithTheSystem(const wxString& path, std::vector<char>& bytes,
                                      size_t& size) {
    const std::string name = SystemPathBytes(path);
    struct stat status {};
    if (name.empty() || ::stat(name.c_str(), &status) != 0) {
        return SystemRead::kLeftToToolkit;
    }
    if (!S_ISREG(status.st_mode)) {
        return SystemRead::kNotAPlainFile;
    }
    const int file = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return SystemRead::kLeftToToolkit;
    }
    SystemRead read = SystemRead::kLeftToToolkit;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        const auto wanted = static_cast<size_t>(status.st_size);
        GrowLargeBuffer(bytes, wanted);
        read = SystemRead::kWhole;
        while (size < wanted) {
            const ssize_t got = ::read(file, bytes.data() + size, wanted - size);
            if (got < 0) {
                read = SystemRead::kLeftToToolkit;
                break;
            }
            if (got == 0) {
                break;  // the file became shorter while it was read
            }
            size += static_cast<size_t>(got);
        }
    }
    ::close(file);
    return read;
}
#else
SystemRead ReadPlainFileWithTheSystem(const wxString&, std::vector<char>&, size_t&) {
    return SystemRead::kLeftToToolkit;
}
#endif

}  // namespace

void DecodedText::Expect(size_t bytes) {
    ReserveLargeText(m_text, PostRoomFor(bytes));
}

std::string PostLineUtf8(const wxString& line) {
    const wxScopedCharBuffer encoded = ValidUtf8(line);
    return std::string(encoded.data(), encoded.length());
}

void AppendPostLine(const wxString& line, PostOutput& out) {
    const wxScopedCharBuffer encoded = ValidUtf8(line);
    out.Append(encoded.data(), encoded.length());
    out.AppendLineEnd();
}

int TextFileDecoder::AppendBytes(const char* bytes, size_t size, PostOutput& out) {
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes);
    if (HasUtf8ByteOrderMark(raw, size) && IsValidUtf8(raw + 3, size - 3)) {
        return AppendValidUtf8(raw + 3, size - 3, out);
    }
    if (!MayStartWithByteOrderMark(raw, size) && IsValidUtf8(raw, size)) {
        return AppendValidUtf8(raw, size, out);
    }
    return AppendThroughToolkit(bytes, size, out);
}

int TextFileDecoder::AppendFile(const wxString& path, PostOutput& out) {
    m_read = ReadWholeFile(path, m_bytes, m_size);
    if (!m_read) {
        return 0;
    }
    out.Expect(m_size);
    // A file in UTF-8 whose lines end with CR LF, the common case, is its
    // own post text: looked at once, in the reused buffer that is still in
    // the processor's cache, and appended as it is.
    const int lines = LinesOfPostText(m_bytes.data(), m_size);
    if (lines < 0) {
        return AppendBytes(m_bytes.data(), m_size, out);
    }
    const bool lastLineUnended = m_size > 0 && m_bytes[m_size - 1] != '\n';
    out.AppendChangeablePostText(m_bytes.data(), m_size, lines);
    if (lastLineUnended) {
        out.AppendLineEnd();
    }
    return lines;
}

// Reads the file into the reused buffer, as the toolkit's ReadAll does:
// its length first, then until that many bytes or the end arrive.
bool TextFileDecoder::ReadWholeFile(const wxString& path, std::vector<char>& bytes, size_t& size) {
    size = 0;
    if (path.empty()) {
        return false;
    }
    switch (ReadPlainFileWithTheSystem(path, bytes, size)) {
        case SystemRead::kWhole:
            return true;
        case SystemRead::kNotAPlainFile:
            return false;
        case SystemRead::kLeftToToolkit:
            size = 0;
            break;
    }
    if (IsSomethingOtherThanAFile(path)) {
        return false;
    }
    // A file that is gone, locked by another program or not readable is
    // named, with the system's reason, by the toolkit's error.
    wxFile file;
    if (!file.Open(path)) {
        return false;
    }
    const wxFileOffset length = file.Length();
    if (length < 0) {
        return false;
    }
    const auto wanted = static_cast<size_t>(length);
    GrowLargeBuffer(bytes, wanted);
    while (size < wanted) {
        const ssize_t got = file.Read(bytes.data() + size, wanted - size);
        if (got == wxInvalidOffset) {
            size = 0;
            return false;
        }
        if (got == 0) {
            break;  // the file became shorter while it was read
        }
        size += static_cast<size_t>(got);
    }
    return true;
}
