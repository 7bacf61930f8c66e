#pragma once

#include <wx/string.h>

#include "Press.h"
#include "post/PostFormat.h"
#include "post/PostLimit.h"

// The request of a press of "Copy!" on a log and a folder, as the window
// makes it with these settings.
PressRequest RequestFor(const wxString& log, const wxString& folder, bool measuringValues,
                        PostLimit limit = PostLimit::Lines(), bool hideIdentifiers = false,
                        PostFormat format = PostFormat::kBbcode);
