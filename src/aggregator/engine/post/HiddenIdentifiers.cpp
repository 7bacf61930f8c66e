#include "post/HiddenIdentifiers.h"

#include "scanlog/ScanLog.h"
#include "text/LineWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kSerialLength = 6;
constexpr const char* kPlateKey = "License Plate:";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

HiddenIdentifiers::HiddenIdentifiers(const std::string& vin) {
    if (vin.size() == kVinLength) {
        m_vin.resize(vin.size());
        std::transform(vin.begin(), vin.end(), m_vin.begin(), Upper);
    }
}

bool HiddenIdentifiers::VinAt(const char* text) const {
    for (std::size_t n = 0; n < kVinLength; ++n) {
        if (Upper(text[n]) != m_vin[n]) {
            return false;
        }
    }
    return true;
}

void HiddenIdentifiers::HideVin(char* text, std::size_t size) const {
    if (m_vin.empty() || size < kVinLength) {
        return;
    }
    std::size_t at = HideVinManyPlacesAtATime(text, size);
    // A search that skips ahead by up to the VIN's length (Horspool's, on
    // letters of either case), for the rest.
    std::array<std::size_t, 256> skip;
    skip.fill(kVinLength);
    for (std::size_t n = 0; n + 1 < kVinLength; ++n) {
        const auto upper = static_cast<unsigned char>(m_vin[n]);
        const auto lower = static_cast<unsigned char>(std::tolower(upper));
        skip[upper] = kVinLength - 1 - n;
        skip[lower] = kVinLength - 1 - n;
    }
    while (at + kVinLength <= size) {
        if (VinAt(text + at)) {
            std::memset(text + at + (kVinLength - kSerialLength), '*', kSerialLength);
            at += kVinLength;
            continue;
        }
        at += skip[static_cast<unsigned char>(text[at + kVinLength - 1])];
    }
}

#ifdef __SSE2__
namespace {

// Where sixteen bytes are the character `c`, in either case for a letter:
// setting the 0x20 bit turns only 'W' and 'w' into 'w', and leaves a digit
// to be compared as it is.
class ByteMatcher {
  public:
    explicit ByteMatcher(char c)
        : m_caseBit(_mm_set1_epi8(c >= 'A' && c <= 'Z' ? 0x20 : 0)),
          m_wanted(_mm_set1_epi8(static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c))) {}
    __m128i Matches(__m128i bytes) const {
        return _mm_cmpeq_epi8(_mm_or_si128(bytes, m_caseBit), m_wanted);
    }

  private:
    __m128i m_caseBit;
    __m128i m_wanted;
};

}  // namespace

// Thirty-two places at a time: a place is compared with the whole VIN only
// where its first and its last character are the VIN's, which in map text
// (mostly digits, where a VIN's digits stand too) is rare. Returns the place
// from which the rest is to be searched.
std::size_t HiddenIdentifiers::HideVinManyPlacesAtATime(char* text, std::size_t size) const {
    const ByteMatcher first(m_vin.front());
    const ByteMatcher last(m_vin.back());
    // The places whose first and last bytes match, of the sixteen from `at`.
    const auto candidatesAt = [&](std::size_t at) {
        __m128i starts;
        __m128i ends;
        std::memcpy(&starts, text + at, sizeof starts);
        std::memcpy(&ends, text + at + kVinLength - 1, sizeof ends);
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(first.Matches(starts), last.Matches(ends))));
    };
    std::size_t at = 0;
    std::size_t next = 0;  // a VIN hidden ends before here
    // Two steps of sixteen a round, so that a round without a candidate
    // (nearly every round) costs one branch.
    for (; at + kVinLength - 1 + 32 <= size; at += 32) {
        std::uint32_t candidates = candidatesAt(at) | candidatesAt(at + 16) << 16;
        for (; candidates != 0; candidates &= candidates - 1) {
            const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (place >= next && VinAt(text + place)) {
                std::memset(text + place + (kVinLength - kSerialLength), '*', kSerialLength);
                next = place + kVinLength;
            }
        }
    }
    return std::max(at, next);
}
#else
std::size_t HiddenIdentifiers::HideVinManyPlacesAtATime(char*, std::size_t) const {
    return 0;
}
#endif

std::string HiddenIdentifiers::HideInScanLog(const std::string& lines) const {
    std::string out;
    out.reserve(lines.size());
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find("\r\n", start);
        end = end == std::string::npos ? lines.size() : end;
        // Looked for in this line alone: a search to the end of the log for
        // every line would take the square of the log's length.
        const std::size_t inLine =
            std::string_view(lines.data() + start, end - start).find(kPlateKey);
        const std::size_t key =
            inLine == std::string_view::npos ? std::string::npos : start + inLine;
        if (key == std::string::npos) {
            out.append(lines, start, end - start);
        } else {
            // The plate is the rest of the line without the blanks around it,
            // the blanks that part a line's words; a decoded line holds no CR
            // or LF of its own, so they are spaces and tabs here.
            std::size_t plate = key + std::strlen(kPlateKey);
            while (plate < end && IsWordBlankByte(lines[plate])) {
                ++plate;
            }
            std::size_t plateEnd = end;
            while (plateEnd > plate && IsWordBlankByte(lines[plateEnd - 1])) {
                --plateEnd;
            }
            out.append(lines, start, plate - start);
            if (plateEnd > plate) {
                out += kMask;
            }
            out.append(lines, plateEnd, end - plateEnd);
        }
        out.append(lines, end, std::min<std::size_t>(2, lines.size() - end));
        start = end + 2;
    }
    HideVin(out);
    return out;
}
