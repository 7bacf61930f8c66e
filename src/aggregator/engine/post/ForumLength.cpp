#include "post/ForumLength.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// What a byte counts beyond its 1.
unsigned ExtraOf(unsigned char byte) {
    switch (byte) {
        case '&':
            return 4;
        case '<':
        case '>':
            return 3;
        case '"':
            return 5;
        default:
            return 0;
    }
}

#ifdef __SSE2__
// Sums sixteen byte counters into the total, before they overflow.
void AddCounters(__m128i& counters, std::size_t& total) {
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    total += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    counters = _mm_setzero_si128();
}
#endif

}  // namespace

// Sixteen bytes at a time where the processor has SSE2 (every x86-64 one):
// the post is counted at about the speed of reading it.
PostTextCount CountPostText(const char* bytes, std::size_t size) {
    std::size_t extra = 0;
    std::size_t lineFeeds = 0;
    std::size_t n = 0;
#ifdef __SSE2__
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i one = _mm_set1_epi8(1);
    const __m128i three = _mm_set1_epi8(3);
    const __m128i four = _mm_set1_epi8(4);
    const __m128i five = _mm_set1_epi8(5);
    __m128i extraCounters = _mm_setzero_si128();
    __m128i lineCounters = _mm_setzero_si128();
    int rounds = 0;
    for (; n + 16 <= size; n += 16) {
        __m128i v;
        std::memcpy(&v, bytes + n, sizeof v);
        const __m128i angle = _mm_or_si128(_mm_cmpeq_epi8(v, less), _mm_cmpeq_epi8(v, greater));
        const __m128i weights = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(v, amp), four), _mm_and_si128(angle, three)),
            _mm_and_si128(_mm_cmpeq_epi8(v, quote), five));
        extraCounters = _mm_add_epi8(extraCounters, weights);
        lineCounters = _mm_add_epi8(lineCounters, _mm_and_si128(_mm_cmpeq_epi8(v, lineFeed), one));
        // At most 5 a byte a round: 51 rounds fit a byte's 255.
        if (++rounds == 51) {
            AddCounters(extraCounters, extra);
            AddCounters(lineCounters, lineFeeds);
            rounds = 0;
        }
    }
    AddCounters(extraCounters, extra);
    AddCounters(lineCounters, lineFeeds);
#endif
    for (; n < size; ++n) {
        const auto byte = static_cast<unsigned char>(bytes[n]);
        extra += ExtraOf(byte);
        lineFeeds += byte == '\n' ? 1 : 0;
    }
    return {size + extra, lineFeeds};
}

std::size_t ForumLength(const char* bytes, std::size_t size) {
    return CountPostText(bytes, size).length;
}

// The same pass as CountPostText, sixteen bytes at a time: a byte continues
// a UTF-8 sequence when it lies in 0x80 to 0xBF, below -64 as a signed byte.
PostTextCount CountMarkdownText(const char* bytes, std::size_t size) {
    std::size_t continuations = 0;
    std::size_t lineFeeds = 0;
    std::size_t n = 0;
#ifdef __SSE2__
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i one = _mm_set1_epi8(1);
    __m128i continuationCounters = _mm_setzero_si128();
    __m128i lineCounters = _mm_setzero_si128();
    int rounds = 0;
    for (; n + 16 <= size; n += 16) {
        __m128i v;
        std::memcpy(&v, bytes + n, sizeof v);
        continuationCounters =
            _mm_add_epi8(continuationCounters, _mm_and_si128(_mm_cmplt_epi8(v, firstLead), one));
        lineCounters = _mm_add_epi8(lineCounters, _mm_and_si128(_mm_cmpeq_epi8(v, lineFeed), one));
        // At most 1 a byte a round: 255 rounds fit a byte's 255.
        if (++rounds == 255) {
            AddCounters(continuationCounters, continuations);
            AddCounters(lineCounters, lineFeeds);
            rounds = 0;
        }
    }
    AddCounters(continuationCounters, continuations);
    AddCounters(lineCounters, lineFeeds);
#endif
    for (; n < size; ++n) {
        const auto byte = static_cast<unsigned char>(bytes[n]);
        continuations += (byte & 0xC0) == 0x80 ? 1 : 0;
        lineFeeds += byte == '\n' ? 1 : 0;
    }
    return {size - continuations, lineFeeds};
}
