#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include "post/PostFormat.h"
#include "post/PostLimit.h"

// What Tovrisk is asked to do by its command line:
//   tovrisk [LOGFILE]                   the window, with LOGFILE in its field
//   tovrisk --post [options] LOGFILE    the post of LOGFILE on standard output
// where --board KEY gives the limit and the format of a board of Boards(),
// and --limit and --format each win over its part.
//   tovrisk --help | --version
struct CommandLineRequest {
    enum class Kind { Window, Post, Help, Version, Usage };
    Kind kind = Kind::Window;
    // The scan log as given (absolute, or relative to the working folder).
    wxString logFile;
    std::optional<bool> measuringValues;
    std::optional<wxString> logFolder;
    std::optional<PostLimit> limit;
    std::optional<PostFormat> format;
    // --hide-identifiers (true) or --show-identifiers (false) over the
    // settings' check item; none: the settings'.
    std::optional<bool> hideIdentifiers;
    // --hide-word, each as given, added to the settings' words.
    std::vector<wxString> hideWords;
    std::optional<long> segment;
    // For Kind::Usage: what was wrong, in the user's language; the usage text
    // follows it.
    wxString error;
};

// Whether the arguments (without the program's name) ask for the window: none,
// or one that is not an option (a log dropped on the program, the file
// manager's "Open With"), each of them also after "--".
bool WantsTheWindow(const std::vector<wxString>& arguments);

// Reads the arguments (without the program's name).
CommandLineRequest ParseCommandLine(const std::vector<wxString>& arguments);

// The usage text: every option with what it does, as --help prints it.
wxString UsageText();
