#pragma once

#include <wx/string.h>

#include <vector>

// The full paths (the folder followed by the name) of the plain, non-hidden
// files of `folder` whose names contain `needle`, in the order in which the
// system lists the folder. A folder without a trailing separator is searched
// the way the toolkit's directory search does it: its last component is a
// name pattern inside the parent folder. An empty folder lists nothing.
std::vector<wxString> ListFilesWhoseNameContains(const wxString& folder, const wxString& needle);
