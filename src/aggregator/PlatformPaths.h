#pragma once

#include <wx/string.h>

// Everything that differs between Windows and the other platforms about paths
// lives here: the folder separator and Dovrel's default log folder.
namespace PlatformPaths {

// The folder separator: the backslash on Windows, the slash elsewhere.
wxUniChar Separator();

// True when the folder path ends with the separator.
bool EndsWithSeparator(const wxString& folder);

// Dovrel's log folder: "C:\Kelvarine\Dovrel\Logs\" on Windows; elsewhere the
// same folder inside the user's Wine prefix.
wxString DefaultLogFolder();

}  // namespace PlatformPaths
