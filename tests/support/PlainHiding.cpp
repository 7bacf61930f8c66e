/*
 * Finds matches in lowered copies of the text and the words, keeps each as a begin and end offset,
 * then sorts and merges them to build the result. Lowering changes no byte count, so these offsets
 * also cut the original text.
 */
#include "PlainHiding.h"

#include <algorithm>
#include <utility>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

}  // namespace

PlainHiding HideWordsThePlainWay(const std::string& text, const std::vector<std::string>& words) {
    const std::string lowerText = Lower(text);
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (const std::string& word : words) {
        const std::string lowerWord = Lower(word);
        // Searching on from at + 1 also finds a word overlapping itself: "aa" in "aaa" at 0 and 1.
        for (std::size_t at = lowerText.find(lowerWord); at != std::string::npos;
             at = lowerText.find(lowerWord, at + 1)) {
            places.emplace_back(at, at + word.size());
        }
    }
    std::sort(places.begin(), places.end());
    PlainHiding hidden;
    std::size_t appended = 0;
    for (std::size_t n = 0; n < places.size();) {
        const std::size_t begin = places[n].first;
        std::size_t end = places[n].second;
        // Places that only touch stay apart: 0-2 and 2-4 make two masks.
        for (++n; n < places.size() && places[n].first < end; ++n) {
            end = std::max(end, places[n].second);
        }
        hidden.text += text.substr(appended, begin - appended) + "******";
        ++hidden.masks;
        appended = end;
    }
    hidden.text += text.substr(appended);
    return hidden;
}
