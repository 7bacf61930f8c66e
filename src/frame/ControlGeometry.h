#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The window is laid out in pixels at 96 DPI (100 % display scaling). On
// Windows a window measures in device pixels, so every coordinate is scaled
// by dpi / 96; GTK measures in device-independent pixels itself, so there a
// coordinate stays as laid out. wxDefaultCoord stays as it is. This is the
// toolkit's FromDIP for a DPI that is not yet the window's own (the new one
// of a DPI change); the window's controls are made with FromDIP itself.
wxPoint ScaleToDpi(const wxPoint& point, const wxSize& dpi);
wxSize ScaleToDpi(const wxSize& size, const wxSize& dpi);

// The window's controls keep the positions and sizes they are laid out with,
// and grow to their best size where that is larger: GTK's themes need more
// room for some of them (and complain about any widget given less than its
// minimum), and so do the labels of some languages, on Windows too (there
// only a button's or a radio button's label grows it; every English label
// fits the size as laid out). Positions never change.
void GrowToBestSizeWhereNeeded(wxWindow& control);
