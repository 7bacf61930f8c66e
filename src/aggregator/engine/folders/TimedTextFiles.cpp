/*
 * Packs names into one buffer and finds them by offset, which stays right when the buffer grows,
 * while a pointer from NameOf may not outlive the next Add.
 */
#include "folders/TimedTextFiles.h"

#include <cctype>

void TimedTextFiles::Add(const NameChar* name, std::size_t length, long long modified) {
    // Taken before the append: "a.txt" starts at 0, the next name at 6.
    m_files.push_back({m_names.size(), modified});
    m_names.append(name, length);
    m_names.push_back(NameChar());
}

bool TimedTextFiles::IsNamed(const File& file, const char* asciiName) const {
    const NameChar* name = NameOf(file);
    for (; *asciiName != '\0'; ++name, ++asciiName) {
        const auto own = static_cast<unsigned long>(*name);
        // A shorter name stops here, its NUL matching no character.
        if (own > 127 || std::tolower(static_cast<int>(own)) !=
                             std::tolower(static_cast<unsigned char>(*asciiName))) {
            return false;
        }
    }
    return *name == NameChar();
}
