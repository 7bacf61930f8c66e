#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

// The first two words of a log line, split at runs of space, tab, carriage
// return and line feed; a missing word is empty.
struct LeadingWords {
    wxString first;
    wxString second;
};

LeadingWords SplitLeadingWords(const wxString& line);

// Calls `visit` with each line after the first of post lines (UTF-8, every
// line ended with CR LF) whose bytes hold `needle`, an ASCII word: in UTF-8
// its bytes stand for its characters only, so no other line can hold it.
// Stops when `visit` returns true.
void ForEachLaterLineHolding(const std::string& lines, const char* needle,
                             const std::function<bool(const wxString&)>& visit);
