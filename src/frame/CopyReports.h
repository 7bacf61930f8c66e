#pragma once

#include <wx/string.h>

// The message boxes of the copy commands and their sentences, each in the
// user's language with its plural forms; in English the wording of old
// ("Found 1 matching files!" too).
namespace copy_reports {

extern const char* const kFailedCaption;
extern const char* const kSuccessCaption;

void Report(const wxString& text, const char* caption);
void ReportClipboardUnavailable();

// "Found 4 matching files!", followed, where maps were left out, by the
// sentence that says how many.
wxString FoundFiles(int files, int leftOut);
wxString LinesCopied(int lines);
wxString LinesCopiedExclaimed(int lines);
wxString CopiedFromSegment(int segment);
// "Copied segment K of N.", and of the last one, "..., the last one.".
wxString CopiedSegmentOf(int segment, int segments);

}  // namespace copy_reports
