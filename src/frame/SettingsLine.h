#pragma once

#include <wx/string.h>

#include <optional>

// The settings file holds one line: the key "LogDirectory: " and the folder.
namespace SettingsLine {

inline constexpr const char* kKey = "LogDirectory:";

// The line as written for the folder (without its line end).
wxString Format(const wxString& logFolder);

// The folder of a first line whose first word is exactly the key: the rest of
// the line after the key and the blanks that follow it, trailing white space
// removed, with a separator appended when a non-empty folder lacks one. No
// value when the line does not start with the key.
std::optional<wxString> ParseFolder(const wxString& firstLine);

}  // namespace SettingsLine
