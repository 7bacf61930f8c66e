#pragma once

#include <string>
#include <vector>

// The codes of the languages Tovrisk speaks besides English, as
// po/LANGUAGES lists them for the build.
std::vector<std::string> TranslatedLanguages();
