#pragma once

#include <wx/string.h>

// The sentences that tell what a press did, in the user's language with its
// plural forms; in English the wording of old ("Found 1 matching files!"
// too). The window shows them in its message boxes, the command line on
// standard error.
namespace press_texts {

extern const char* const kFailedCaption;
extern const char* const kSuccessCaption;

wxString NoValidVin();
wxString NoMatchingMap();
wxString ClipboardUnavailable();

// "Found 4 matching files!", followed, where maps were left out, by the
// sentence that says how many.
wxString FoundFiles(int files, int leftOut);
wxString LinesCopied(int lines);
wxString LinesCopiedExclaimed(int lines);
wxString CopiedFromSegment(int segment);
// "Copied segment K of N.", and of the last one, "..., the last one.".
wxString CopiedSegmentOf(int segment, int segments);

}  // namespace press_texts
