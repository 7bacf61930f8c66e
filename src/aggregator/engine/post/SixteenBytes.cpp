#include "post/SixteenBytes.h"

#include <cstring>

IndentedCopy CopyIndented(const char* bytes, std::size_t size, std::size_t indents, char* out) {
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
        std::memcpy(out, kFourSpaces.data(), kFourSpaces.size());
        out += kFourSpaces.size();
        return true;
    };
    if (size == 0 || !nextLine()) {
        return {0, out};
    }
#ifdef __SSE2__
    const __m128i lineFeed = _mm_set1_epi8('\n');
    // Sixteen bytes a step, every line feed among them taken from one mask:
    // the bytes after each line feed are loaded again from the input and
    // stored after their indent. The step does not wait on where a line ends,
    // and the reload may read up to sixteen bytes beyond the step.
    while (n + 32 <= size) {
        __m128i chunk;
        std::memcpy(&chunk, bytes + n, sizeof chunk);
        std::memcpy(out, &chunk, sizeof chunk);
        auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed)));
        // Where the step's byte 0 goes, one indent further at each line feed.
        char* at = out;
        while (feeds != 0) {
            const auto next = static_cast<std::size_t>(__builtin_ctz(feeds)) + 1;
            if (left == 0) {
                return {n + next, at + next};
            }
            --left;
            std::memcpy(at + next, kFourSpaces.data(), kFourSpaces.size());
            at += kFourSpaces.size();
            std::memcpy(at + next, bytes + n + next, sizeof chunk);
            feeds &= feeds - 1;
        }
        out = at + sizeof chunk;
        n += sizeof chunk;
    }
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
