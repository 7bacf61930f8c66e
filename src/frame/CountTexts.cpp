/*
 * Words a count in the current language; each number is passed twice, first to choose the plural
 * form, then to fill %d.
 */
#include "CountTexts.h"

#include <wx/translation.h>

wxString LinesText(int lines) {
    return wxString::Format(wxPLURAL("%d lines", "%d lines", lines), lines);
}

wxString CharactersText(int characters) {
    return wxString::Format(wxPLURAL("%d characters", "%d characters", characters), characters);
}

wxString SegmentsText(int segments) {
    return wxString::Format(wxPLURAL("%d segments", "%d segments", segments), segments);
}
