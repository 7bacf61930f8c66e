#pragma once

#include <cstddef>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>

#include <cstring>
#endif

// The post's fast paths, sixteen bytes at a time where the processor has
// SSE2 (every x86-64 one), a byte at a time elsewhere.

// How far an indented copy got: the bytes it took and the end of what it wrote.
struct IndentedCopy {
    std::size_t taken = 0;
    char* end = nullptr;
};

// The indent of a line of an indented block.
constexpr std::string_view kFourSpaces = "    ";

// Copies lines to `out` with four spaces before each, as far as `indents`
// indents go: all of them, or up to the start of the first line beyond.
// `out` must have room for the bytes and the indents. Sixteen bytes are
// copied whole, and the bytes after each of their line feeds again after its
// indent, so that a line of some fifty bytes costs a few stores rather than
// a search and two copies.
IndentedCopy CopyIndented(const char* bytes, std::size_t size, std::size_t indents, char* out);

#ifdef __SSE2__
// Counts bytes sixteen at a time, as many as come in whole sixteens: adds to
// `extra` what `weigh` gives each byte (a vector of sixteen counts, none over
// kMost) and to `lineFeeds` the line feeds. Returns the bytes counted.
// `mayWeigh` marks (in its bytes' top bits) the bytes that `weigh` may give
// more than 0: where two sixteens hold none, they are not weighed, so that
// text without such bytes costs little more than its line feeds.
template <unsigned kMost, class MayWeigh, class Weigh>
std::size_t CountSixteens(const char* bytes, std::size_t size, MayWeigh mayWeigh, Weigh weigh,
                          std::size_t& extra, std::size_t& lineFeeds) {
    // Sums sixteen byte counters into the total, before they overflow.
    const auto add = [](__m128i& counters, std::size_t& total) {
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        total += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
        counters = _mm_setzero_si128();
    };
    const __m128i lineFeed = _mm_set1_epi8('\n');
    __m128i extraCounters = _mm_setzero_si128();
    __m128i lineCounters = _mm_setzero_si128();
    // Two sixteens a round, each byte counter taking at most kMost + 1 of
    // them; flushed before 255.
    constexpr unsigned kRounds = 255 / (2 * kMost);
    std::size_t n = 0;
    unsigned rounds = 0;
    for (; n + 32 <= size; n += 32) {
        __m128i a;
        __m128i b;
        std::memcpy(&a, bytes + n, sizeof a);
        std::memcpy(&b, bytes + n + 16, sizeof b);
        if (_mm_movemask_epi8(_mm_or_si128(mayWeigh(a), mayWeigh(b))) != 0) {
            extraCounters = _mm_add_epi8(extraCounters, _mm_add_epi8(weigh(a), weigh(b)));
        }
        // A line feed's mask is -1 a byte.
        lineCounters = _mm_sub_epi8(
            lineCounters, _mm_add_epi8(_mm_cmpeq_epi8(a, lineFeed), _mm_cmpeq_epi8(b, lineFeed)));
        if (++rounds == kRounds) {
            add(extraCounters, extra);
            add(lineCounters, lineFeeds);
            rounds = 0;
        }
    }
    if (n + 16 <= size) {
        __m128i a;
        std::memcpy(&a, bytes + n, sizeof a);
        extraCounters = _mm_add_epi8(extraCounters, weigh(a));
        lineCounters = _mm_sub_epi8(lineCounters, _mm_cmpeq_epi8(a, lineFeed));
        n += 16;
    }
    add(extraCounters, extra);
    add(lineCounters, lineFeeds);
    return n;
}
#endif
