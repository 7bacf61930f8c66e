#include "ControlGeometry.h"

#include <wx/window.h>

void GrowToBestSizeWhereNeeded(wxWindow& control) {
#ifdef __WXGTK__
    wxSize size = control.GetSize();
    size.IncTo(control.GetBestSize());
    control.SetSize(size);
#else
    (void)control;
#endif
}
