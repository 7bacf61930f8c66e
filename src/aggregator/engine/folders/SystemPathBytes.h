#pragma once

#include <wx/string.h>

#include <string>

// The bytes of a path as the system takes them on POSIX: a path of ASCII
// characters alone is its own bytes, as every encoding the toolkit may use
// for file names maps ASCII to itself; any other path is converted the
// toolkit's way. Empty when the toolkit cannot convert the path.
inline std::string SystemPathBytes(const wxString& path) {
    const wchar_t* const wide = path.wc_str();
    const size_t length = path.length();
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned long>(wide[i]) > 0x7F || wide[i] == L'\0') {
            const wxScopedCharBuffer converted = path.fn_str();
            return std::string(converted.data(), converted.length());
        }
        bytes[i] = static_cast<char>(wide[i]);
    }
    return bytes;
}
