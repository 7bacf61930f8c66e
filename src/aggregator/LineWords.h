#pragma once

#include <wx/string.h>

// The first two words of a log line, split at runs of space, tab, carriage
// return and line feed; a missing word is empty.
struct LeadingWords {
    wxString first;
    wxString second;
};

LeadingWords SplitLeadingWords(const wxString& line);
