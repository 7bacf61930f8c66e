/*
 * Splits lines into words at blanks and finds the lines of a UTF-8 text that hold a given word.
 * The word functions share one walk, which skips blanks, cuts a word and hands it to a callback
 * that can end the walk. The line search works on the raw bytes and converts only the lines it
 * hands out.
 */
#include "text/LineWords.h"

#include <utility>

namespace {

std::size_t SkipWord(const wxString& line, std::size_t from) {
    while (from < line.length() && !IsWordBlank(line[from])) {
        ++from;
    }
    return from;
}

// Calls `take` with each word of the line until it returns false.
template <typename Take>
void ForEachWord(const wxString& line, Take take) {
    // The start is at a non-blank character here, so each word has at least one character and the
    // loop moves on. Trailing blanks bring the start to the line's end, and no empty word is
    // produced.
    for (std::size_t start = SkipBlanks(line, 0); start < line.length();) {
        const std::size_t end = SkipWord(line, start);
        if (!take(line.substr(start, end - start))) {
            return;
        }
        start = SkipBlanks(line, end);
    }
}

}  // namespace

bool IsWordBlankByte(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

bool IsWordBlank(wxUniChar ch) {
    // The ASCII test must come first: narrowed to a char, U+0120 would become 0x20 and pass for a
    // space.
    return ch.IsAscii() && IsWordBlankByte(static_cast<char>(ch.GetValue()));
}

std::size_t SkipBlanks(const wxString& line, std::size_t from) {
    while (from < line.length() && IsWordBlank(line[from])) {
        ++from;
    }
    return from;
}

std::vector<wxString> WordsOf(const wxString& line) {
    std::vector<wxString> words;
    ForEachWord(line, [&words](wxString word) {
        words.push_back(std::move(word));
        return true;
    });
    return words;
}

LeadingWords SplitLeadingWords(const wxString& line) {
    LeadingWords result;
    int taken = 0;
    ForEachWord(line, [&result, &taken](wxString word) {
        (taken == 0 ? result.first : result.second) = std::move(word);
        return ++taken < 2;
    });
    return result;
}

void ForEachLaterLineHolding(const std::string& lines, const char* needle,
                             const std::function<bool(const wxString&)>& visit) {
    const size_t firstEnd = lines.find("\r\n");
    if (firstEnd == std::string::npos) {
        return;
    }
    // Starting behind the first line end also ensures that the backward search below finds one.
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
        // The search resumes after the whole line, so a line that holds the word twice is visited
        // once.
        start = lineEnd + 2;
    }
}
