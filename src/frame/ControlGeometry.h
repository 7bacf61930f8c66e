#pragma once

class wxWindow;

// The window's controls keep the positions and sizes they are laid out with.
// Windows draws every label inside those sizes; GTK's themes need more room
// for some of them and complain about any widget given less than its
// minimum, so there a control grows to its best size. Positions never change.
void GrowToBestSizeWhereNeeded(wxWindow& control);
