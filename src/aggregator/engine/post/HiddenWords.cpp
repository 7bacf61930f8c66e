#include "post/HiddenWords.h"

#include <algorithm>
#include <cstring>

#include "post/CaselessBytes.h"

std::size_t WordTally::WordsFound() const {
    return static_cast<std::size_t>(std::count(m_found.begin(), m_found.end(), true));
}

wxString HiddenWords::Trimmed(const wxString& entry) {
    const auto blank = [](wxUniChar ch) { return ch == ' ' || ch == '\t'; };
    std::size_t start = 0;
    std::size_t end = entry.length();
    while (start < end && blank(entry[start])) {
        ++start;
    }
    while (end > start && blank(entry[end - 1])) {
        --end;
    }
    return entry.substr(start, end - start);
}

HiddenWords::Refusal HiddenWords::Check(const wxString& entry) {
    const std::string bytes = Trimmed(entry).utf8_string();
    if (bytes.find_first_of("\r\n") != std::string::npos) {
        return Refusal::kLineBreak;
    }
    // Code points, whatever the width of the platform's characters: every
    // byte that does not continue a character starts one.
    const auto characters = std::count_if(bytes.begin(), bytes.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return static_cast<std::size_t>(characters) < kFewestCharacters ? Refusal::kTooShort
                                                                    : Refusal::kNone;
}

HiddenWords::HiddenWords(const std::vector<wxString>& entries) {
    for (const wxString& entry : entries) {
        if (Check(entry) != Refusal::kNone) {
            continue;
        }
        std::string word = Trimmed(entry).utf8_string();
        std::string lower(word.size(), '\0');
        std::transform(word.begin(), word.end(), lower.begin(), AsciiLower);
        if (std::find(m_lowerWords.begin(), m_lowerWords.end(), lower) != m_lowerWords.end()) {
            continue;
        }
        const auto first = static_cast<unsigned char>(lower.front());
        m_byLowerFirstByte[first].push_back(static_cast<std::uint32_t>(m_words.size()));
        m_words.push_back(std::move(word));
        m_lowerWords.push_back(std::move(lower));
    }
}

// The text covered by the places found so far that overlap, and what is
// appended once a place found lies beyond it.
class HiddenWords::Run {
  public:
    Run(std::string_view text, std::string& out, WordTally& tally)
        : m_text(text), m_out(out), m_tally(tally) {}

    // A word found at [begin, end); places come in the order of their begin.
    void Add(std::size_t begin, std::size_t end) {
        if (begin >= m_end) {
            Flush();
            m_begin = begin;
        }
        m_end = std::max(m_end, end);
        m_open = true;
    }

    // Appends the text up to the run's end, the run masked.
    void Flush() {
        if (!m_open) {
            return;
        }
        m_out.append(m_text.substr(m_appended, m_begin - m_appended));
        m_out += kMask;
        ++m_tally.m_masks;
        m_appended = m_end;
        m_open = false;
    }

    void Finish() {
        Flush();
        m_out.append(m_text.substr(m_appended));
    }

    WordTally& Tally() { return m_tally; }

  private:
    std::string_view m_text;
    std::string& m_out;
    WordTally& m_tally;
    std::size_t m_appended = 0;  // the text before here is in `m_out`
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_open = false;
};

void HiddenWords::VisitPlace(std::string_view text, std::size_t at, Run& run) const {
    const auto first = static_cast<unsigned char>(AsciiLower(text[at]));
    for (const std::uint32_t index : m_byLowerFirstByte[first]) {
        const std::string& word = m_lowerWords[index];
        if (word.size() > text.size() - at) {
            continue;
        }
        std::size_t n = 1;
        while (n < word.size() && AsciiLower(text[at + n]) == word[n]) {
            ++n;
        }
        if (n == word.size()) {
            run.Tally().m_found[index] = true;
            run.Add(at, at + word.size());
        }
    }
}

void HiddenWords::AppendHidden(std::string_view text, std::string& out, WordTally& tally) const {
    if (m_words.empty()) {
        out.append(text);
        return;
    }
    tally.m_found.resize(std::max(tally.m_found.size(), m_words.size()));
    Run run(text, out, tally);
    std::size_t at = 0;
#ifdef __SSE2__
    // Sixteen places at a time: a place is looked at only where some word's
    // first and last bytes stand at its two ends, which is rare, so that
    // sixteen places without one (nearly every sixteen in a map) are passed
    // over with one branch.
    constexpr std::size_t kMostWordsAtATime = 16;
    if (m_words.size() <= kMostWordsAtATime) {
        struct Ends {
            CaselessByteMatcher first;
            CaselessByteMatcher last;
            std::size_t lastAt;
        };
        std::vector<Ends> ends;
        std::size_t longest = 0;
        for (const std::string& word : m_lowerWords) {
            ends.push_back({CaselessByteMatcher(word.front()), CaselessByteMatcher(word.back()),
                            word.size() - 1});
            longest = std::max(longest, word.size());
        }
        const char* const bytes = text.data();
        for (; at + longest - 1 + 16 <= text.size(); at += 16) {
            __m128i starts;
            std::memcpy(&starts, bytes + at, sizeof starts);
            __m128i candidates = _mm_setzero_si128();
            for (const Ends& each : ends) {
                __m128i lasts;
                std::memcpy(&lasts, bytes + at + each.lastAt, sizeof lasts);
                candidates = _mm_or_si128(candidates, _mm_and_si128(each.first.Matches(starts),
                                                                    each.last.Matches(lasts)));
            }
            for (auto places = static_cast<std::uint32_t>(_mm_movemask_epi8(candidates));
                 places != 0; places &= places - 1) {
                VisitPlace(text, at + static_cast<std::size_t>(__builtin_ctz(places)), run);
            }
        }
    }
#endif
    for (; at < text.size(); ++at) {
        if (!m_byLowerFirstByte[static_cast<unsigned char>(AsciiLower(text[at]))].empty()) {
            VisitPlace(text, at, run);
        }
    }
    run.Finish();
}

std::string HiddenWords::Hide(std::string_view text, WordTally& tally) const {
    std::string out;
    out.reserve(text.size());
    AppendHidden(text, out, tally);
    return out;
}
