/*
 * Keeps the left-out maps as a plain list of file names searched from the front, so a map not in
 * the list counts as chosen.
 */
#include "post/MapChoice.h"

#include <algorithm>
#include <iterator>

void MapChoice::KeepFor(const wxString& logFilePath, bool measuringValues) {
    // Either difference alone empties the list: the same log in the other mode starts afresh.
    if (logFilePath != m_logFilePath || measuringValues != m_measuringValues) {
        m_leftOut.clear();
        m_logFilePath = logFilePath;
        m_measuringValues = measuringValues;
    }
}

void MapChoice::SetLeftOut(const wxString& mapFile, bool leftOut) {
    const auto found = std::find(m_leftOut.begin(), m_leftOut.end(), mapFile);
    // A name is added only when absent, so the single erase below is enough to bring a map back.
    if (leftOut && found == m_leftOut.end()) {
        m_leftOut.push_back(mapFile);
    } else if (!leftOut && found != m_leftOut.end()) {
        m_leftOut.erase(found);
    }
}

bool MapChoice::IsLeftOut(const wxString& mapFile) const {
    return std::find(m_leftOut.begin(), m_leftOut.end(), mapFile) != m_leftOut.end();
}

std::vector<wxString> MapChoice::Chosen(const std::vector<wxString>& mapFiles) const {
    std::vector<wxString> chosen;
    chosen.reserve(mapFiles.size());
    std::copy_if(mapFiles.begin(), mapFiles.end(), std::back_inserter(chosen),
                 [this](const wxString& mapFile) { return !IsLeftOut(mapFile); });
    return chosen;
}

int MapChoice::LeftOutOf(const std::vector<wxString>& mapFiles) const {
    // Counts within `mapFiles`, not the stored list: with A and B left out, passing B and C gives
    // 1.
    return static_cast<int>(std::count_if(mapFiles.begin(), mapFiles.end(),
                                          [this](const wxString& m) { return IsLeftOut(m); }));
}
