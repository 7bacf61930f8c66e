#pragma once

#include <wx/string.h>

// The message boxes of the copy commands.
namespace copy_reports {

void Report(const wxString& text, const char* caption);
void ReportClipboardUnavailable();

}  // namespace copy_reports
