#pragma once

#include <wx/string.h>

#include "post/HiddenCounts.h"
#include "post/HiddenWords.h"

// What the hiding tells the user, in the user's language with its plural
// forms; the window and the command line show the same texts.

// "Hidden: the VIN's serial in 31 places, 1 license plate, 2 workshop codes,
// 3 of your words in 7 places": only the kinds that were hidden; empty when
// nothing was.
wxString HiddenLineText(const HiddenCounts& counts);

// Why an entry is no word to hide, naming it as typed; empty for one that is.
wxString HideWordRefusalText(const wxString& entry, HiddenWords::Refusal refusal);

// When a post could not be composed again with a new hiding, or not copied
// or saved: why, then what became of the earlier post on the clipboard and
// in its file.
wxString NotComposedAgainText();
wxString NotCopiedAgainText();
wxString EarlierPostTakenOffClipboardText(bool takenOff);
wxString EarlierPostFileRemovedText(const wxString& path, bool removed);
