// How each setting is written in a line of the settings file, and read back.
#include "folders/PlatformPaths.h"
#include "post/formats/PostFormats.h"
#include "settings/Settings.h"
#include "text/LineWords.h"

namespace {

// The widest number the settings file writes, the most characters: longer
// numbers are not read.
constexpr size_t kWidestNumberInFile = 7;

}  // namespace

std::optional<long long> Settings::ParseNumber(const wxString& text) {
    // Eighteen digits at most keep the sum below from overflowing: 999999999999999999 still fits a
    // long long, so the loop needs no check of its own. Empty text is refused here, as the loop
    // would turn it into 0.
    if (text.empty() || text.length() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (const wxUniChar ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<long long>(ch.GetValue() - '0');
    }
    return value;
}

wxString Settings::FormatFolderLine(const wxString& logFolder) {
    return wxString(kLogDirectoryKey) + " " + logFolder;
}

std::optional<wxString> Settings::ParseFolderLine(const wxString& firstLine) {
    const wxString key(kLogDirectoryKey);
    const size_t start = SkipBlanks(firstLine, 0);
    const size_t afterKey = start + key.length();
    // Blanks before the key are allowed, but the key must end the line or be followed by a blank:
    // "LogDirectory:/logs" gives no value.
    if (firstLine.compare(start, key.length(), key) != 0 ||
        (afterKey < firstLine.length() && !IsWordBlank(firstLine[afterKey]))) {
        return std::nullopt;
    }

    const size_t folderStart = SkipBlanks(firstLine, afterKey);
    size_t folderEnd = firstLine.length();
    // Stopping at folderStart makes a key with only blanks after it an empty folder, not a missing
    // value. Blanks inside the folder's name stay.
    while (folderEnd > folderStart && IsWordBlank(firstLine[folderEnd - 1])) {
        --folderEnd;
    }
    return PlatformPaths::WithTrailingSeparator(
        firstLine.substr(folderStart, folderEnd - folderStart));
}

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
    // The width counts leading zeros too: "0060000" is read as 60000, "00060000" is refused.
    const std::optional<long long> number =
        words[0].length() <= kWidestNumberInFile ? ParseNumber(words[0]) : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    if (words[1] == "lines") {
        // A limit in lines has one permitted count, the constant that FormatPostLimit writes; any
        // other number gives no value.
        return *number == PostLimit::kLines ? std::optional(PostLimit::Lines()) : std::nullopt;
    }
    if (words[1] == "characters") {
        return PostLimit::Characters(*number);
    }
    return std::nullopt;
}

wxString Settings::FormatPostFormat(PostFormat format) {
    // The word comes from the format's own entry, so a further format needs no case here.
    return EntryOf(format).key;
}

std::optional<PostFormat> Settings::ParsePostFormat(const wxString& value) {
    return FormatOfKey(value.utf8_string());
}
