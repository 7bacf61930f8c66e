/*
 * Cuts log lines into words and searches raw UTF-8 post lines, so that only a line holding the
 * needle is converted to toolkit text.
 */
#include "LineWords.h"

#include <wx/tokenzr.h>

LeadingWords SplitLeadingWords(const wxString& line) {
    wxStringTokenizer words(line, " \t\r\n");
    LeadingWords result;
    result.first = words.GetNextToken();
    result.second = words.GetNextToken();
    return result;
}

void ForEachLaterLineHolding(const std::string& lines, const char* needle,
                             const std::function<bool(const wxString&)>& visit) {
    const size_t firstEnd = lines.find("\r\n");
    if (firstEnd == std::string::npos) {
        return;
    }
    // The first line is skipped even when it holds the needle; with no CR LF at all, nothing is
    // visited.
    size_t start = firstEnd + 2;
    while (start < lines.size()) {
        const size_t found = lines.find(needle, start);
        if (found == std::string::npos) {
            return;
        }
        // Every line ends with CR LF, and the word holds neither.
        const size_t lineStart = lines.rfind("\r\n", found) + 2;
        const size_t lineEnd = lines.find("\r\n", found);
        if (visit(wxString::FromUTF8(lines.data() + lineStart, lineEnd - lineStart))) {
            return;
        }
        // Going on after the line's end visits a line once, even if it holds the needle twice.
        start = lineEnd + 2;
    }
}
