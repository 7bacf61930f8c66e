// The hiding of the user's words: for any text and any entries, the text as
// the plain way hides it (every place of every word of three characters or
// more inside a mask, overlapping places one mask), with its lines kept.
// The input's first line holds the entries, parted by NUL bytes; the rest is
// the text.
#include <algorithm>

#include "FuzzSupport.h"
#include "PlainHiding.h"
#include "post/HiddenWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    const std::vector<std::string> fields = Fields(data, size, 2);
    std::vector<wxString> entries;
    std::size_t usable = 0;
    std::size_t start = 0;
    while (start <= fields[0].size()) {
        std::size_t end = fields[0].find('\0', start);
        end = end == std::string::npos ? fields[0].size() : end;
        const std::string bytes = fields[0].substr(start, end - start);
        entries.push_back(
            TextOf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        if (HiddenWords::Check(entries.back()) == HiddenWords::Refusal::kNone) {
            ++usable;
        }
        start = end + 1;
    }
    const std::string text =
        TextOf(reinterpret_cast<const std::uint8_t*>(fields[1].data()), fields[1].size())
            .utf8_string();

    const HiddenWords words(entries);
    Require(words.Words().size() <= usable, "no word that cannot be hidden");
    WordTally tally;
    const std::string hidden = words.Hide(text, tally);
    const PlainHiding plain = HideWordsThePlainWay(text, words.Words());
    Require(hidden == plain.text, "hidden as the plain way hides");
    Require(tally.Masks() == plain.masks, "the masks counted");
    Require(tally.WordsFound() <= words.Words().size(), "no more words found than there are");
    Require(std::count(hidden.begin(), hidden.end(), '\n') ==
                    std::count(text.begin(), text.end(), '\n') &&
                std::count(hidden.begin(), hidden.end(), '\r') ==
                    std::count(text.begin(), text.end(), '\r'),
            "the text keeps its lines");
    for (const std::string& word : words.Words()) {
        const wxString shown = wxString::FromUTF8(word);
        Require(HiddenWords::Check(shown) == HiddenWords::Refusal::kNone && word.size() >= 3 &&
                    word.find_first_of("\r\n") == std::string::npos,
                "every word kept can be hidden");
    }
    return 0;
}
