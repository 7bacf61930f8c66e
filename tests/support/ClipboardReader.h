#pragma once

#include <wx/string.h>

// The text that the system clipboard holds now, read through the toolkit.
wxString ReadClipboardText();
