#pragma once

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "post/HiddenCounts.h"
#include "post/HiddenIdentifiers.h"
#include "post/HiddenWords.h"
#include "post/PostStyle.h"

// Hides in the texts of one post (UTF-8, decoded, before they are marked,
// escaped and divided) what the style's hiding asks, the identifiers first
// and the user's words after them, and counts the masks it makes. A mask of
// a word may be longer or shorter than the word; none takes a line's end.
class PostHider {
  public:
    PostHider(const wxString& vin, const PostHiding& hiding);

    bool HidesAnything() const { return m_identifiers.has_value() || !m_words.Empty(); }

    // A block's name (the first line's "AutoScan: " and VIN, a map's file
    // name), hidden and counted.
    std::string Name(std::string name);
    // The same, not counted: a name shown beside the post (a map left out).
    std::string NameAsShown(std::string name) const;
    // The scan log's lines (each ended by CR LF), hidden and counted.
    std::string ScanLog(const std::string& lines);
    // The VIN hidden in a file's text in place, counted; the text keeps its size.
    void HideVinInPlace(char* bytes, std::size_t size);
    bool HidesWords() const { return !m_words.Empty(); }

    // Where the words stand in a file's text, each stretch to become one
    // mask (HiddenWords::kMask), counted.
    std::vector<TextStretch> WordsIn(std::string_view text);

    // The masks made so far, of each kind.
    HiddenCounts Counts() const;

  private:
    std::optional<HiddenIdentifiers> m_identifiers;
    HiddenWords m_words;
    HiddenCounts m_counts;
    WordTally m_tally;
};
