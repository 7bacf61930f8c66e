#include "post/ForumLength.h"

#include "post/SixteenBytes.h"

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

}  // namespace

// Sixteen bytes at a time where the processor has SSE2: the post is
// counted at about the speed of reading it.
PostTextCount CountPostText(const char* bytes, std::size_t size) {
    std::size_t extra = 0;
    std::size_t lineFeeds = 0;
    std::size_t n = 0;
#ifdef __SSE2__
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i three = _mm_set1_epi8(3);
    const __m128i four = _mm_set1_epi8(4);
    const __m128i five = _mm_set1_epi8(5);
    n = CountSixteens<5>(
        bytes, size,
        [&](__m128i v) {
            const __m128i angle = _mm_or_si128(_mm_cmpeq_epi8(v, less), _mm_cmpeq_epi8(v, greater));
            return _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(v, amp), four),
                                             _mm_and_si128(angle, three)),
                                _mm_and_si128(_mm_cmpeq_epi8(v, quote), five));
        },
        extra, lineFeeds);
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

// A byte continues a UTF-8 sequence when it lies in 0x80 to 0xBF, below -64
// as a signed byte.
PostTextCount CountMarkdownText(const char* bytes, std::size_t size) {
    std::size_t continuations = 0;
    std::size_t lineFeeds = 0;
    std::size_t n = 0;
#ifdef __SSE2__
    const __m128i firstLead = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i one = _mm_set1_epi8(1);
    n = CountSixteens<1>(
        bytes, size, [&](__m128i v) { return _mm_and_si128(_mm_cmplt_epi8(v, firstLead), one); },
        continuations, lineFeeds);
#endif
    for (; n < size; ++n) {
        const auto byte = static_cast<unsigned char>(bytes[n]);
        continuations += (byte & 0xC0) == 0x80 ? 1 : 0;
        lineFeeds += byte == '\n' ? 1 : 0;
    }
    return {size - continuations, lineFeeds};
}
