/*
 * Splits the TOVRISK_LANGUAGE_CODES string at whitespace, keeping the order of its codes.
 */
#include "Languages.h"

#include <sstream>

std::vector<std::string> TranslatedLanguages() {
    std::istringstream codes(TOVRISK_LANGUAGE_CODES);
    std::vector<std::string> languages;
    for (std::string code; codes >> code;) {
        languages.push_back(code);
    }
    return languages;
}
