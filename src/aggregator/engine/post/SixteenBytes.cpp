#include "post/SixteenBytes.h"

#include <cstring>

IndentedCopy CopyIndented(const char* bytes, std::size_t size, std::size_t indents, char* out,
                          std::string_view indent) {
    std::size_t n = 0;
    std::size_t left = indents;
    // Begins the line after the line feed before `n` with its indent; false
    // where no indent is left for it.
    const auto nextLine = [&] {
        if (n == size) {
            return true;
        }
        if (left == 0) {
            return false;
        }
        --left;
        std::memcpy(out, indent.data(), indent.size());
        out += indent.size();
        return true;
    };
    if (size == 0 || !nextLine()) {
        return {0, out};
    }
#ifdef __SSE2__
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (n + 16 <= size) {
        __m128i chunk;
        std::memcpy(&chunk, bytes + n, sizeof chunk);
        std::memcpy(out, &chunk, sizeof chunk);
        const int feeds = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed));
        if (feeds == 0) {
            out += 16;
            n += 16;
            continue;
        }
        const auto kept = static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(feeds))) + 1;
        out += kept;
        n += kept;
        if (!nextLine()) {
            return {n, out};
        }
    }
#endif
    while (n < size) {
        *out++ = bytes[n];
        if (bytes[n++] == '\n' && !nextLine()) {
            return {n, out};
        }
    }
    return {n, out};
}
