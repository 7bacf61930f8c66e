#pragma once

#include <wx/string.h>

// Everything that differs between Windows and the other platforms about paths
// lives here: the folder separator, Dovrel's default log folder, where the
// executable lies and the user's configuration folder.
namespace PlatformPaths {

// The folder separator: the backslash on Windows, the slash elsewhere.
wxUniChar Separator();

// True when the folder path ends with the separator.
bool EndsWithSeparator(const wxString& folder);
// The folder with the separator at its end, added when it lacks one; an
// empty folder stays empty.
wxString WithTrailingSeparator(const wxString& folder);

// Dovrel's log folder: "C:\Kelvarine\Dovrel\Logs\" on Windows; elsewhere the
// same folder inside the user's Wine prefix.
wxString DefaultLogFolder();

// The folder of the running executable, without a trailing separator. The
// settings file and the help page lie there.
wxString ExecutableFolder();

// True for a copy put in place by the Windows installer, which leaves the
// marker file "tovrisk.installed" beside the executable.
bool IsInstalledCopy();

// The user's configuration folder: ~/.config (or $XDG_CONFIG_HOME) on
// Linux, the roaming application data on Windows.
wxString UserConfigFolder();

// The file name of a path: what follows its last separator (empty for a
// path that ends with one, and for a path without a separator).
wxString FileNameOf(const wxString& path);

}  // namespace PlatformPaths
