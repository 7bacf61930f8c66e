#pragma once

#include <wx/colour.h>

class wxWindow;

// The window's own teal background, kept only where the system's text is
// readable on it.
extern const wxColour kTealBackground;

// Contrast of two colours as the web's accessibility guidelines define it:
// from 1 (the same) to 21 (black on white).
double ContrastRatio(const wxColour& a, const wxColour& b);

// The least contrast required for text to be readable.
constexpr double kReadableContrast = 4.5;

// Whether the system's label text, as the toolkit reports it now, stands out
// on the teal background. Dark themes and high-contrast schemes give light
// text, which does not.
bool TealIsReadableWithSystemText();

// Gives the frame and its panel the teal background where the system's text
// is readable on it, and the system's own colours otherwise.
void ApplyWindowColours(wxWindow& frame, wxWindow& panel);
