#pragma once

#include <wx/string.h>

// The address that the "Quick Help Guide" link opens: the build's help
// address when one was set, else the help page shipped beside the executable.
wxString HelpPageUrl();
