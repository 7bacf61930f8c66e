#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The words of a line of a scan log or of the settings file are split at
// runs of these: space, tab, carriage return and line feed.
bool IsWordBlank(wxUniChar ch);

// The same for a byte of UTF-8 text: every blank is ASCII, so no byte of a
// longer character is one.
bool IsWordBlankByte(char byte);

// Where the first character at or after `from` lies that is no blank.
std::size_t SkipBlanks(const wxString& line, std::size_t from);

std::vector<wxString> WordsOf(const wxString& line);

// The first two words of a line; a missing word is empty.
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
