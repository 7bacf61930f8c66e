#pragma once

#include <wx/string.h>

#include <ostream>

// Lets GoogleTest print toolkit strings as text in failure messages.
inline void PrintTo(const wxString& text, std::ostream* out) {
    *out << '"' << text.utf8_string() << '"';
}
