#include "LineWords.h"

#include <wx/tokenzr.h>

LeadingWords SplitLeadingWords(const wxString& line) {
    wxStringTokenizer words(line, " \t\r\n");
    LeadingWords result;
    result.first = words.GetNextToken();
    result.second = words.GetNextToken();
    return result;
}
