#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A stretch of a text, from `begin` up to `end`.
struct TextStretch {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t Size() const { return end - begin; }
};

// Gives `text` to `append` (as `append(bytes, size)`) piece by piece, in its
// order, with each of `stretches` (in order, apart) given as `mask` instead.
template <class Append>
void AppendMasked(std::string_view text, const std::vector<TextStretch>& stretches,
                  std::string_view mask, Append&& append) {
    std::size_t from = 0;
    for (const TextStretch& stretch : stretches) {
        append(text.data() + from, stretch.begin - from);
        append(mask.data(), mask.size());
        from = stretch.end;
    }
    append(text.data() + from, text.size() - from);
}
