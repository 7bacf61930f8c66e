// How each setting is written in a line of the settings file, and read back.
#include "PlatformPaths.h"
#include "Settings.h"

namespace {

const wxString kBlanks = " \t\r\n";

bool IsBlank(wxUniChar ch) {
    return kBlanks.Find(ch) != wxNOT_FOUND;
}

// Returns the line's length when only blanks are left, which ends the loop in WordsOf.
size_t SkipBlanks(const wxString& line, size_t from) {
    while (from < line.length() && IsBlank(line[from])) {
        ++from;
    }
    return from;
}

size_t SkipWord(const wxString& line, size_t from) {
    while (from < line.length() && !IsBlank(line[from])) {
        ++from;
    }
    return from;
}

// A number written with digits alone, no sign, no more than seven of them.
std::optional<long> PlainNumber(const wxString& text) {
    // The length limit keeps the result at 9999999 or less, so the loop needs no overflow check.
    if (text.empty() || text.length() > 7) {
        return std::nullopt;
    }
    long value = 0;
    for (const wxUniChar ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<long>(ch.GetValue() - '0');
    }
    return value;
}

}  // namespace

// Alternates between the start and the end of a word. In "PostLimit: 1000 characters" the words
// span 0 to 10, 11 to 15 and 16 to 26; 26 is the line's length, so the loop stops. An empty or
// blank line gives no words.
std::vector<wxString> Settings::WordsOf(const wxString& line) {
    std::vector<wxString> words;
    for (size_t start = SkipBlanks(line, 0); start < line.length();) {
        const size_t end = SkipWord(line, start);
        words.push_back(line.substr(start, end - start));
        start = SkipBlanks(line, end);
    }
    return words;
}

wxString Settings::FormatFolderLine(const wxString& logFolder) {
    return wxString(kLogDirectoryKey) + " " + logFolder;
}

// For "LogDirectory: C:\Logs" followed by two blanks, start is 0, afterKey 13 and folderStart 14,
// and folderEnd moves back from 23 to 21, leaving "C:\Logs" before the separator is considered. A
// key with nothing after it gives an empty folder, which is not the same as no value.
std::optional<wxString> Settings::ParseFolderLine(const wxString& firstLine) {
    const wxString key(kLogDirectoryKey);
    const size_t start = SkipBlanks(firstLine, 0);
    const size_t afterKey = start + key.length();
    if (firstLine.compare(start, key.length(), key) != 0 ||
        (afterKey < firstLine.length() && !IsBlank(firstLine[afterKey]))) {
        return std::nullopt;
    }

    const size_t folderStart = SkipBlanks(firstLine, afterKey);
    size_t folderEnd = firstLine.length();
    while (folderEnd > folderStart && IsBlank(firstLine[folderEnd - 1])) {
        --folderEnd;
    }
    wxString folder = firstLine.substr(folderStart, folderEnd - folderStart);
    if (!folder.empty() && !PlatformPaths::EndsWithSeparator(folder)) {
        folder += PlatformPaths::Separator();
    }
    return folder;
}

// Both forms are a number and a unit, the two words that ParsePostLimit requires.
wxString Settings::FormatPostLimit(PostLimit limit) {
    if (limit.InLines()) {
        return wxString::Format("%d lines", PostLimit::kLines);
    }
    return wxString::Format("%d characters", limit.CharacterCount());
}

std::optional<PostLimit> Settings::ParsePostLimit(const wxString& value) {
    const std::vector<wxString> words = WordsOf(value);
    if (words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<long> number = PlainNumber(words[0]);
    if (!number) {
        return std::nullopt;
    }
    if (words[1] == "lines") {
        // One count of lines is valid, kLines; a different number gives no value instead of being
        // rounded to it.
        return *number == PostLimit::kLines ? std::optional(PostLimit::Lines()) : std::nullopt;
    }
    if (words[1] == "characters") {
        return PostLimit::Characters(*number);
    }
    return std::nullopt;
}
