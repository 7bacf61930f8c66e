/*
 * Puts counts into translated phrases; each number is passed twice, once to choose the plural form
 * and once to be printed.
 */
#include "CountTexts.h"

#include <wx/translation.h>

wxString LinesText(int lines) {
    return wxString::Format(wxPLURAL("%d line", "%d lines", lines), lines);
}

wxString CharactersText(int characters) {
    return wxString::Format(wxPLURAL("%d character", "%d characters", characters), characters);
}

wxString SegmentsText(int segments) {
    return wxString::Format(wxPLURAL("%d segment", "%d segments", segments), segments);
}
