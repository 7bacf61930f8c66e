#pragma once

#include <wx/string.h>

// The newest scan log of the log folder: of its plain files named "*.txt"
// (any letter case) other than "ChannelMapsPost.txt", the one last written
// whose VIN reads as valid, as a press reads it; of two written at the same
// time, the one whose name sorts first. Files are read newest first, only
// as many as it takes. Empty when there is none.
wxString NewestScanLog(const wxString& logFolder);
