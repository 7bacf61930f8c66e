#pragma once

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "post/TextStretch.h"

// What the hiding of the user's words found over one or more texts: which of
// the words stood anywhere, and how many masks were made.
class WordTally {
  public:
    // How many of the words stood in at least one text.
    std::size_t WordsFound() const;
    std::size_t Masks() const { return m_masks; }

  private:
    friend class HiddenWords;
    std::vector<bool> m_found;  // by the words' order
    std::size_t m_masks = 0;
};

// Hides words of the user's own (a name, a town, a phone number) in post text
// (UTF-8): every place where one stands, with ASCII letters in any case and
// every other byte exactly as typed, becomes "******". Places that overlap,
// of one word or of several, become one mask over the text they cover
// together. A word is at least three characters long and holds no line
// break, so a mask never takes a line's end and the text keeps its lines.
class HiddenWords {
  public:
    static constexpr const char* kMask = "******";
    // The fewest characters (code points) of a word.
    static constexpr std::size_t kFewestCharacters = 3;

    // Why an entry is no word to hide.
    enum class Refusal { kNone, kTooShort, kLineBreak };

    // The entry as it is kept and hidden: its spaces and tabs at both ends
    // removed, those inside kept.
    static wxString Trimmed(const wxString& entry);
    // Whether the entry, trimmed, can be hidden; an empty one is too short.
    static Refusal Check(const wxString& entry);

    // The entries, each trimmed; refused ones are left out, and one that
    // equals an earlier one (ASCII letters in any case) is kept once.
    explicit HiddenWords(const std::vector<wxString>& entries);

    bool Empty() const { return m_words.empty(); }
    // The words kept, trimmed, in their order.
    const std::vector<std::string>& Words() const { return m_words; }

    // The stretches of `text` that the words cover, those that overlap
    // joined into one, in their order: each becomes one mask; `tally` gains
    // what was found.
    std::vector<TextStretch> Covers(std::string_view text, WordTally& tally) const;

    // Appends `text` to `out` with the words hidden; `tally` gains what was found.
    void AppendHidden(std::string_view text, std::string& out, WordTally& tally) const;
    std::string Hide(std::string_view text, WordTally& tally) const;

  private:
    class Run;
    // Marks each word that stands at `at` in `run`.
    void VisitPlace(std::string_view text, std::size_t at, Run& run) const;

    std::vector<std::string> m_words;       // UTF-8, as typed
    std::vector<std::string> m_lowerWords;  // the same with ASCII letters in lower case
    std::array<std::vector<std::uint32_t>, 256> m_byLowerFirstByte;  // the words of each
    // For each of the words' first three bytes, the words (eight groups of
    // them, a bit each) whose byte there has each low and each high half
    // (nibble): a place whose three bytes are in some group's halves is
    // looked at, sixteen places at a time where the processor can (SSSE3),
    // thirty-two where it has AVX2.
    std::array<std::array<std::uint8_t, 16>, 6> m_nibbleGroups{};
    // The same for each of the three bytes whole (its low seven bits), for
    // sixty-four places at a time where the processor has AVX-512 VBMI.
    std::array<std::array<std::uint8_t, 128>, 3> m_byteGroups{};
    bool m_nibbleScan = false;
    bool m_wideNibbleScan = false;
    bool m_widestByteScan = false;
};
