#pragma once

#include <wx/string.h>

// The language of the window's texts: the catalog of the first of the
// system's preferred languages that Tovrisk has (the Windows display
// language; LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux), English when
// none matches, with the toolkit's own catalog for its stock texts. The
// post and the settings file are the same in every language.
void UseTheSystemsLanguage();

// The same for one language given by its code ("de", "pl"), as a test
// chooses it; "en" for English.
void UseLanguage(const wxString& code);
