#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The user's words hidden the plain way, to compare the hiding with: every
// place of every word, ASCII letters in any case, found one by one; places
// that overlap merged into one "******". Also how many masks that made.
struct PlainHiding {
    std::string text;
    std::size_t masks = 0;
};
PlainHiding HideWordsThePlainWay(const std::string& text, const std::vector<std::string>& words);
