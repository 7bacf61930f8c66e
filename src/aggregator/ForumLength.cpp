#include "ForumLength.h"

#include <cstdint>

std::size_t ForumLength(const char* bytes, std::size_t size) {
    // A plain loop of comparisons that the compiler turns into vector code:
    // the post is counted at the speed of reading it.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t extra = 0;
    constexpr std::size_t kChunk = 4096;
    for (std::size_t start = 0; start < size; start += kChunk) {
        const std::size_t end = start + kChunk < size ? start + kChunk : size;
        std::uint32_t chunkExtra = 0;
        for (std::size_t i = start; i < end; ++i) {
            const unsigned char c = p[i];
            chunkExtra +=
                (c == '&' ? 4u : 0u) + (c == '<' || c == '>' ? 3u : 0u) + (c == '"' ? 5u : 0u);
        }
        extra += chunkExtra;
    }
    return size + extra;
}
