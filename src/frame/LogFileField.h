#pragma once

#include <wx/string.h>

class wxFilePickerCtrl;

// Puts a scan log into the file field and shows the end of its path, the
// log's own name, where a long folder would otherwise fill the field.
void PutLogFileInto(wxFilePickerCtrl& field, const wxString& path);

// Shows the end of the field's path after the user picked a log with Browse;
// not while the user types in the field.
void ShowEndOfLogFilePath(wxFilePickerCtrl& field);
