/*
 * Writes and reads the one line that holds the log folder. ParseFolder moves an index past leading
 * blanks, the key and the blanks after it, then trims from the end, so blanks inside the folder's
 * name survive.
 */
#include "SettingsLine.h"

#include "PlatformPaths.h"

namespace SettingsLine {

namespace {

const wxString kBlanks = " \t\r\n";

bool IsBlank(wxUniChar ch) {
    return kBlanks.Find(ch) != wxNOT_FOUND;
}

}  // namespace

wxString Format(const wxString& logFolder) {
    return wxString(kKey) + " " + logFolder;
}

std::optional<wxString> ParseFolder(const wxString& firstLine) {
    const wxString key(kKey);
    size_t start = 0;
    while (start < firstLine.length() && IsBlank(firstLine[start])) {
        ++start;
    }
    const size_t afterKey = start + key.length();
    // The key must be a whole word: "LogDirectory:C:\Logs" gives no value. A line shorter than the
    // key already fails the comparison.
    if (firstLine.compare(start, key.length(), key) != 0 ||
        (afterKey < firstLine.length() && !IsBlank(firstLine[afterKey]))) {
        return std::nullopt;
    }

    size_t folderStart = afterKey;
    while (folderStart < firstLine.length() && IsBlank(firstLine[folderStart])) {
        ++folderStart;
    }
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

}  // namespace SettingsLine
