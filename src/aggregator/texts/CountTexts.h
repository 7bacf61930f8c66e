#pragma once

#include <wx/string.h>

// Counts as the window shows them, in the user's language with its plural
// forms: "5 lines", "1 line".
wxString LinesText(int lines);
wxString CharactersText(int characters);
wxString SegmentsText(int segments);
