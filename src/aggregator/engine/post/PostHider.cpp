/*
 * Passes each text through the hiding of identifiers, where that is asked for, and then through
 * the hiding of words, gathering what was masked in m_counts and m_tally. Names and the scan log
 * come back as hidden copies. A file's text takes two calls, HideVinInPlace and then WordsIn,
 * which changes nothing and only reports the stretches to mask.
 */
#include "post/PostHider.h"

namespace {

std::optional<HiddenIdentifiers> IdentifiersOf(const wxString& vin, const PostHiding& hiding) {
    if (!hiding.identifiers) {
        return std::nullopt;
    }
    return HiddenIdentifiers(vin.utf8_string());
}

}  // namespace

PostHider::PostHider(const wxString& vin, const PostHiding& hiding)
    : m_identifiers(IdentifiersOf(vin, hiding)), m_words(hiding.words) {}

std::string PostHider::Name(std::string name) {
    if (m_identifiers) {
        m_counts.vinSerials += m_identifiers->HideVin(name);
    }
    return m_words.Empty() ? name : m_words.Hide(name, m_tally);
}

std::string PostHider::NameAsShown(std::string name) const {
    if (m_identifiers) {
        m_identifiers->HideVin(name);
    }
    // Takes the count that Hide must write somewhere and is then dropped, so the post's own totals
    // stay as they are.
    WordTally uncounted;
    return m_words.Empty() ? name : m_words.Hide(name, uncounted);
}

std::string PostHider::ScanLog(const std::string& lines) {
    const std::string identifiersHidden =
        m_identifiers ? m_identifiers->HideInScanLog(lines, m_counts) : std::string();
    // A reference, so the lines are not copied a first time when no identifiers are hidden.
    const std::string& text = m_identifiers ? identifiersHidden : lines;
    return m_words.Empty() ? text : m_words.Hide(text, m_tally);
}

void PostHider::HideVinInPlace(char* bytes, std::size_t size) {
    if (m_identifiers) {
        m_counts.vinSerials += m_identifiers->HideVin(bytes, size);
    }
}

std::vector<TextStretch> PostHider::WordsIn(std::string_view text) {
    return m_words.Covers(text, m_tally);
}

HiddenCounts PostHider::Counts() const {
    // The word figures are filled in on a copy, so Counts can be asked at any point without
    // disturbing the running totals.
    HiddenCounts counts = m_counts;
    counts.wordsFound = m_tally.WordsFound();
    counts.wordMasks = m_tally.Masks();
    return counts;
}
