#include "WindowColours.h"

#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

const wxColour kTealBackground(204, 224, 224);

namespace {

double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const wxColour& colour) {
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) +
           0.0722 * Linear(colour.Blue());
}

}  // namespace

double ContrastRatio(const wxColour& a, const wxColour& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool TealIsReadableWithSystemText() {
    // Labels of radio buttons are drawn in the button text colour on some
    // platforms and in the window text colour on others: both must stand out.
    for (const wxSystemColour text : {wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_BTNTEXT}) {
        if (ContrastRatio(wxSystemSettings::GetColour(text), kTealBackground) < kReadableContrast) {
            return false;
        }
    }
    return true;
}

void ApplyWindowColours(wxWindow& frame, wxWindow& panel) {
    // An invalid colour gives a window back the system's background.
    const wxColour background = TealIsReadableWithSystemText() ? kTealBackground : wxNullColour;
    for (wxWindow* window : {&frame, &panel}) {
        window->SetBackgroundColour(background);
        window->Refresh();
    }
}
