#pragma once

#include <cstddef>

// A stretch of a text, from `begin` up to `end`.
struct TextStretch {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t Size() const { return end - begin; }
};
