#include "post/HiddenWords.h"

#include <algorithm>
#include <cstring>

#include "post/CaselessBytes.h"

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#include <tmmintrin.h>
#define TOVRISK_NIBBLE_SCAN 1

namespace {

// Appends to `places` each place from `at` on, sixteen at a time, whose
// three bytes lie in the halves of one group of `groups` (lows and highs of
// the first, second and third byte); returns where the places left to look
// at begin. Built for SSSE3, which only a processor that has it runs.
__attribute__((target("ssse3"))) std::size_t NibblePlaces(
    const char* bytes, std::size_t size, std::size_t at,
    const std::array<std::array<std::uint8_t, 16>, 6>& groups, std::vector<std::size_t>& places) {
    __m128i tables[6];
    for (int n = 0; n < 6; ++n) {
        std::memcpy(&tables[n], groups[n].data(), sizeof tables[n]);
    }
    const __m128i lowHalf = _mm_set1_epi8(0x0f);
    const __m128i none = _mm_setzero_si128();
    for (; at + 2 + 16 <= size; at += 16) {
        __m128i groupsHere = _mm_set1_epi8(-1);
        for (int k = 0; k < 3; ++k) {
            __m128i v;
            std::memcpy(&v, bytes + at + k, sizeof v);
            const __m128i lows = _mm_shuffle_epi8(tables[2 * k], _mm_and_si128(v, lowHalf));
            const __m128i highs =
                _mm_shuffle_epi8(tables[2 * k + 1], _mm_and_si128(_mm_srli_epi16(v, 4), lowHalf));
            groupsHere = _mm_and_si128(groupsHere, _mm_and_si128(lows, highs));
        }
        auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(groupsHere, none))) ^
            0xFFFFu;
        for (; found != 0; found &= found - 1) {
            places.push_back(at + static_cast<std::size_t>(__builtin_ctz(found)));
        }
    }
    return at;
}

// The same thirty-two places at a time, for a processor that has AVX2.
__attribute__((target("avx2"))) std::size_t NibblePlacesWide(
    const char* bytes, std::size_t size, std::size_t at,
    const std::array<std::array<std::uint8_t, 16>, 6>& groups, std::vector<std::size_t>& places) {
    __m256i tables[6];
    for (int n = 0; n < 6; ++n) {
        __m128i half;
        std::memcpy(&half, groups[n].data(), sizeof half);
        tables[n] = _mm256_broadcastsi128_si256(half);
    }
    const __m256i lowHalf = _mm256_set1_epi8(0x0f);
    const __m256i none = _mm256_setzero_si256();
    for (; at + 2 + 32 <= size; at += 32) {
        __m256i groupsHere = _mm256_set1_epi8(-1);
        for (int k = 0; k < 3; ++k) {
            __m256i v;
            std::memcpy(&v, bytes + at + k, sizeof v);
            const __m256i lows = _mm256_shuffle_epi8(tables[2 * k], _mm256_and_si256(v, lowHalf));
            const __m256i highs = _mm256_shuffle_epi8(
                tables[2 * k + 1], _mm256_and_si256(_mm256_srli_epi16(v, 4), lowHalf));
            groupsHere = _mm256_and_si256(groupsHere, _mm256_and_si256(lows, highs));
        }
        auto found =
            ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(groupsHere, none)));
        for (; found != 0; found &= found - 1) {
            places.push_back(at + static_cast<std::size_t>(__builtin_ctz(found)));
        }
    }
    return at;
}

// The same sixty-four places at a time, for a processor that has AVX-512
// with VBMI: each of the three bytes is looked up whole, its low seven bits
// an index into `groups` (a byte from 128 on looks as the byte 128 below it
// does, which only adds places to look at).
__attribute__((target("avx512bw,avx512vbmi"))) std::size_t BytePlacesWidest(
    const char* bytes, std::size_t size, const std::array<std::array<std::uint8_t, 128>, 3>& groups,
    std::vector<std::size_t>& places) {
    __m512i lowHalves[3];
    __m512i highHalves[3];
    for (int k = 0; k < 3; ++k) {
        lowHalves[k] = _mm512_loadu_si512(groups[k].data());
        highHalves[k] = _mm512_loadu_si512(groups[k].data() + 64);
    }
    std::size_t at = 0;
    for (; at + 2 + 64 <= size; at += 64) {
        __m512i inGroups[3];
        for (int k = 0; k < 3; ++k) {
            const __m512i v = _mm512_loadu_si512(bytes + at + k);
            inGroups[k] = _mm512_permutex2var_epi8(lowHalves[k], v, highHalves[k]);
        }
        // The groups of all three bytes, in one instruction.
        const __m512i groupsHere =
            _mm512_ternarylogic_epi64(inGroups[0], inGroups[1], inGroups[2], 0x80);
        auto found = static_cast<std::uint64_t>(_mm512_test_epi8_mask(groupsHere, groupsHere));
        for (; found != 0; found &= found - 1) {
            places.push_back(at + static_cast<std::size_t>(__builtin_ctzll(found)));
        }
    }
    return at;
}

}  // namespace
#endif

std::size_t WordTally::WordsFound() const {
    return static_cast<std::size_t>(std::count(m_found.begin(), m_found.end(), true));
}

wxString HiddenWords::Trimmed(const wxString& entry) {
    const auto blank = [](wxUniChar ch) { return ch == ' ' || ch == '\t'; };
    std::size_t start = 0;
    std::size_t end = entry.length();
    while (start < end && blank(entry[start])) {
        ++start;
    }
    while (end > start && blank(entry[end - 1])) {
        --end;
    }
    return entry.substr(start, end - start);
}

HiddenWords::Refusal HiddenWords::Check(const wxString& entry) {
    const std::string bytes = Trimmed(entry).utf8_string();
    if (bytes.find_first_of("\r\n") != std::string::npos) {
        return Refusal::kLineBreak;
    }
    // Code points, whatever the width of the platform's characters: every
    // byte that does not continue a character starts one.
    const auto characters = std::count_if(bytes.begin(), bytes.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return static_cast<std::size_t>(characters) < kFewestCharacters ? Refusal::kTooShort
                                                                    : Refusal::kNone;
}

HiddenWords::HiddenWords(const std::vector<wxString>& entries) {
    for (const wxString& entry : entries) {
        if (Check(entry) != Refusal::kNone) {
            continue;
        }
        std::string word = Trimmed(entry).utf8_string();
        std::string lower(word.size(), '\0');
        std::transform(word.begin(), word.end(), lower.begin(), AsciiLower);
        if (std::find(m_lowerWords.begin(), m_lowerWords.end(), lower) != m_lowerWords.end()) {
            continue;
        }
        const auto first = static_cast<unsigned char>(lower.front());
        m_byLowerFirstByte[first].push_back(static_cast<std::uint32_t>(m_words.size()));
        m_words.push_back(std::move(word));
        m_lowerWords.push_back(std::move(lower));
    }
    // A word has three bytes at least.
    for (std::size_t index = 0; index < m_lowerWords.size(); ++index) {
        const auto group = static_cast<std::uint8_t>(1u << (index % 8));
        for (std::size_t k = 0; k < 3; ++k) {
            const char lower = m_lowerWords[index][k];
            for (const char each : {lower, AsciiUpper(lower)}) {
                const auto byte = static_cast<unsigned char>(each);
                m_nibbleGroups[2 * k][byte & 0x0f] |= group;
                m_nibbleGroups[2 * k + 1][byte >> 4] |= group;
                m_byteGroups[k][byte & 0x7f] |= group;
            }
        }
    }
#ifdef TOVRISK_NIBBLE_SCAN
    m_nibbleScan = __builtin_cpu_supports("ssse3");
    m_wideNibbleScan = __builtin_cpu_supports("avx2");
    m_widestByteScan = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
#endif
}

// The covers of the places found so far: a place that overlaps the last
// cover widens it, one beyond it starts the next.
class HiddenWords::Run {
  public:
    Run(std::vector<TextStretch>& covers, WordTally& tally) : m_covers(covers), m_tally(tally) {}

    // A word found at [begin, end); places come in the order of their begin.
    void Add(std::size_t begin, std::size_t end) {
        if (m_covers.empty() || begin >= m_covers.back().end) {
            m_covers.push_back({begin, end});
            ++m_tally.m_masks;
        } else {
            m_covers.back().end = std::max(m_covers.back().end, end);
        }
    }

    WordTally& Tally() { return m_tally; }

  private:
    std::vector<TextStretch>& m_covers;
    WordTally& m_tally;
};

void HiddenWords::VisitPlace(std::string_view text, std::size_t at, Run& run) const {
    const auto first = static_cast<unsigned char>(AsciiLower(text[at]));
    for (const std::uint32_t index : m_byLowerFirstByte[first]) {
        const std::string& word = m_lowerWords[index];
        if (word.size() > text.size() - at) {
            continue;
        }
        std::size_t n = 1;
        while (n < word.size() && AsciiLower(text[at + n]) == word[n]) {
            ++n;
        }
        if (n == word.size()) {
            run.Tally().m_found[index] = true;
            run.Add(at, at + word.size());
        }
    }
}

std::vector<TextStretch> HiddenWords::Covers(std::string_view text, WordTally& tally) const {
    std::vector<TextStretch> covers;
    if (m_words.empty()) {
        return covers;
    }
    tally.m_found.resize(std::max(tally.m_found.size(), m_words.size()));
    Run run(covers, tally);
    std::size_t at = 0;
#ifdef TOVRISK_NIBBLE_SCAN
    // Sixty-four, thirty-two or sixteen places at a time: a place is looked
    // at only where its first three bytes are those of some word's group,
    // which is rare in a map.
    if (m_nibbleScan) {
        std::vector<std::size_t> places;
        if (m_widestByteScan) {
            at = BytePlacesWidest(text.data(), text.size(), m_byteGroups, places);
        }
        if (m_wideNibbleScan) {
            at = NibblePlacesWide(text.data(), text.size(), at, m_nibbleGroups, places);
        }
        at = NibblePlaces(text.data(), text.size(), at, m_nibbleGroups, places);
        for (const std::size_t place : places) {
            VisitPlace(text, place, run);
        }
    }
#endif
    // The places left (all of them where the processor lacks SSSE3), one by one.
    for (; at < text.size(); ++at) {
        if (!m_byLowerFirstByte[static_cast<unsigned char>(AsciiLower(text[at]))].empty()) {
            VisitPlace(text, at, run);
        }
    }
    return covers;
}

void HiddenWords::AppendHidden(std::string_view text, std::string& out, WordTally& tally) const {
    AppendMasked(text, Covers(text, tally), kMask,
                 [&out](const char* piece, std::size_t length) { out.append(piece, length); });
}

std::string HiddenWords::Hide(std::string_view text, WordTally& tally) const {
    std::string out;
    out.reserve(text.size());
    AppendHidden(text, out, tally);
    return out;
}
