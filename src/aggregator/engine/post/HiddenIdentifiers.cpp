#include "post/HiddenIdentifiers.h"

#include "post/CaselessBytes.h"

#include "scanlog/ScanLog.h"
#include "text/LineWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kSerialLength = 6;

// The keys after which a scan log's line names the car or the workshop to
// its end, and the count each mask adds to.
struct LineKey {
    std::string_view key;
    std::size_t HiddenCounts::*count;
};
constexpr LineKey kLineKeys[] = {
    {"License Plate:", &HiddenCounts::plates},
    {"Shop #:", &HiddenCounts::workshopCodes},
};

}  // namespace

HiddenIdentifiers::HiddenIdentifiers(const std::string& vin) {
    if (vin.size() == kVinLength) {
        m_vin.resize(vin.size());
        std::transform(vin.begin(), vin.end(), m_vin.begin(), AsciiUpper);
    }
}

bool HiddenIdentifiers::VinAt(const char* text) const {
    for (std::size_t n = 0; n < kVinLength; ++n) {
        if (AsciiUpper(text[n]) != m_vin[n]) {
            return false;
        }
    }
    return true;
}

std::size_t HiddenIdentifiers::HideVin(char* text, std::size_t size) const {
    if (m_vin.empty() || size < kVinLength) {
        return 0;
    }
    std::size_t hidden = 0;
    std::size_t at = HideVinManyPlacesAtATime(text, size, hidden);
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
            ++hidden;
            at += kVinLength;
            continue;
        }
        at += skip[static_cast<unsigned char>(text[at + kVinLength - 1])];
    }
    return hidden;
}

#ifdef __SSE2__

// Thirty-two places at a time: a place is compared with the whole VIN only
// where its first and its last character are the VIN's, which in map text
// (mostly digits, where a VIN's digits stand too) is rare. Returns the place
// from which the rest is to be searched.
std::size_t HiddenIdentifiers::HideVinManyPlacesAtATime(char* text, std::size_t size,
                                                        std::size_t& hidden) const {
    const CaselessByteMatcher first(m_vin.front());
    const CaselessByteMatcher last(m_vin.back());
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
                ++hidden;
                next = place + kVinLength;
            }
        }
    }
    return std::max(at, next);
}
#else
std::size_t HiddenIdentifiers::HideVinManyPlacesAtATime(char*, std::size_t, std::size_t&) const {
    return 0;
}
#endif

std::string HiddenIdentifiers::HideInScanLog(const std::string& lines, HiddenCounts& counts) const {
    std::string out;
    out.reserve(lines.size());
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find("\r\n", start);
        end = end == std::string::npos ? lines.size() : end;
        // Looked for in this line alone: a search to the end of the log for
        // every line would take the square of the log's length. The first
        // key of the line hides the rest of it, a later key with it.
        const std::string_view line(lines.data() + start, end - start);
        std::size_t valueStart = std::string_view::npos;
        const LineKey* first = nullptr;
        for (const LineKey& each : kLineKeys) {
            const std::size_t key = line.find(each.key);
            if (key != std::string_view::npos &&
                (first == nullptr || key + each.key.size() < valueStart)) {
                valueStart = key + each.key.size();
                first = &each;
            }
        }
        if (first == nullptr) {
            out.append(line);
        } else {
            // The value is the rest of the line without the blanks around it,
            // the blanks that part a line's words; a decoded line holds no CR
            // or LF of its own, so they are spaces and tabs here.
            std::size_t value = valueStart;
            while (value < line.size() && IsWordBlankByte(line[value])) {
                ++value;
            }
            std::size_t valueEnd = line.size();
            while (valueEnd > value && IsWordBlankByte(line[valueEnd - 1])) {
                --valueEnd;
            }
            out.append(line.substr(0, value));
            if (valueEnd > value) {
                out += kMask;
                ++(counts.*(first->count));
            }
            out.append(line.substr(valueEnd));
        }
        out.append(lines, end, std::min<std::size_t>(2, lines.size() - end));
        start = end + 2;
    }
    counts.vinSerials += HideVin(out);
    return out;
}
