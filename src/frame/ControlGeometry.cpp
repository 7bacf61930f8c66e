#include "ControlGeometry.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/math.h>
#include <wx/radiobut.h>
#include <wx/window.h>
#ifdef __WINDOWS__
#include <wx/msw/wrapwin.h>  // MulDiv, by which the toolkit scales
#endif

namespace {

int Scale(int value, int dpi) {
#ifdef __WINDOWS__
    // The toolkit's own scaling from its standard DPI, as FromDIP does it.
    return value == wxDefaultCoord ? value : wxMulDivInt32(value, dpi, wxDisplay::GetStdPPIValue());
#else
    (void)dpi;
    return value;
#endif
}

}  // namespace

wxPoint ScaleToDpi(const wxPoint& point, const wxSize& dpi) {
    return {Scale(point.x, dpi.x), Scale(point.y, dpi.y)};
}

wxSize ScaleToDpi(const wxSize& size, const wxSize& dpi) {
    return {Scale(size.x, dpi.x), Scale(size.y, dpi.y)};
}

void GrowToBestSizeWhereNeeded(wxWindow& control) {
#ifndef __WXGTK__
    // Windows draws a field or a list inside its size as laid out; only a
    // label may need more.
    if (!wxDynamicCast(&control, wxRadioButton) && !wxDynamicCast(&control, wxButton)) {
        return;
    }
#endif
    wxSize size = control.GetSize();
    size.IncTo(control.GetBestSize());
    control.SetSize(size);
}
