/*
 * Works out which ANSI code page applies to the user and decodes text with it. On Windows the
 * system supplies the number; elsewhere it is derived from the locale in the environment by
 * splitting off language, territory and modifier and looking the language up in a table. The
 * number is found once and kept, then mapped to a toolkit encoding, which Decode tries first, with
 * ISO-8859-1 after it.
 */
#include "text/AnsiCodePage.h"

#include <wx/convauto.h>

#include <cstdlib>
#include <utility>

#ifdef __WINDOWS__
#include <windows.h>
#endif

namespace AnsiCodePage {

namespace {

// Languages whose Windows default ANSI code page is not 1252.
const std::pair<const char*, int> kCodePageOfLanguage[] = {
    {"cs", 1250}, {"hu", 1250}, {"pl", 1250}, {"ro", 1250}, {"sk", 1250}, {"sl", 1250},
    {"hr", 1250}, {"bs", 1250}, {"sq", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251},
    {"bg", 1251}, {"mk", 1251}, {"sr", 1251}, {"kk", 1251}, {"ky", 1251}, {"tt", 1251},
    {"mn", 1251}, {"tg", 1251}, {"ba", 1251}, {"el", 1253}, {"tr", 1254}, {"az", 1254},
    {"uz", 1254}, {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257},
    {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},  {"ja", 932},  {"ko", 949},
};

// Serbian and Uzbek come in two scripts; glibc names the other one with a modifier.
int CodePageOfScript(const std::string& language, const std::string& modifier, int codePage) {
    // The table holds the code page of each language's usual script, and the modifier overrides
    // it: "sr" gives 1251, but "sr_RS@latin" ends up as 1250.
    if (language == "sr" && modifier == "latin") {
        return 1250;
    }
    if (language == "uz" && modifier == "cyrillic") {
        return 1251;
    }
    return codePage;
}

// Elsewhere than on Windows, the code page that Windows would use for the
// language of the user's locale.
[[maybe_unused]] int FindCodePageOfThisUser() {
    // The first variable that is set and not empty decides alone. If LC_ALL is "C", the result is
    // 1252 even when LANG names a Russian locale.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return OfLocale(value);
        }
    }
    return 1252;
}

}  // namespace

int OfLocale(const std::string& locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    // For "zh_TW.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters,
    // "TW", are taken. With no dot or at sign the search gives npos, the count becomes huge, and
    // substr stops at the end of the string.
    const size_t underscore = locale.find('_');
    const std::string territory =
        underscore == std::string::npos
            ? std::string()
            : locale.substr(underscore + 1,
                            locale.find_first_of(".@", underscore) - underscore - 1);
    const size_t at = locale.find('@');
    const std::string modifier = at == std::string::npos ? std::string() : locale.substr(at + 1);

    // Chinese is not in the table because its language alone does not settle the code page: the
    // territory does, and "zh" without one gives 936.
    if (language == "zh") {
        return territory == "TW" || territory == "HK" || territory == "MO" ? 950 : 936;
    }
    for (const auto& [name, codePage] : kCodePageOfLanguage) {
        if (language == name) {
            return CodePageOfScript(language, modifier, codePage);
        }
    }
    return 1252;
}

int OfThisUser() {
#ifdef __WINDOWS__
    static const int codePage = static_cast<int>(::GetACP());
#else
    // A local static is initialized on the first call, safely even when several threads call at
    // once. A later change to the environment has no effect on the result.
    static const int codePage = FindCodePageOfThisUser();
#endif
    return codePage;
}

wxFontEncoding EncodingOf(int codePage) {
    switch (codePage) {
        case 874:
            return wxFONTENCODING_CP874;
        case 932:
            return wxFONTENCODING_CP932;
        case 936:
            return wxFONTENCODING_CP936;
        case 949:
            return wxFONTENCODING_CP949;
        case 950:
            return wxFONTENCODING_CP950;
        case 1250:
            return wxFONTENCODING_CP1250;
        case 1251:
            return wxFONTENCODING_CP1251;
        case 1253:
            return wxFONTENCODING_CP1253;
        case 1254:
            return wxFONTENCODING_CP1254;
        case 1255:
            return wxFONTENCODING_CP1255;
        case 1256:
            return wxFONTENCODING_CP1256;
        case 1257:
            return wxFONTENCODING_CP1257;
        case 1258:
            return wxFONTENCODING_CP1258;
        default:
            return wxFONTENCODING_CP1252;
    }
}

wxFontEncoding OfThisUserAsEncoding() {
    return EncodingOf(OfThisUser());
}

std::array<wxFontEncoding, 2> FallbackEncodings() {
    return {OfThisUserAsEncoding(), wxFONTENCODING_ISO8859_1};
}

wxString Decode(const char* bytes, std::size_t size) {
    wxString text;
    for (const wxFontEncoding encoding : FallbackEncodings()) {
        text = wxString(bytes, wxConvAuto(encoding), size);
        // An empty result from bytes that are not empty means the conversion failed, so the next
        // encoding is tried. With a size of 0 an empty text is the right answer, and the loop ends
        // at once.
        if (!text.empty() || size == 0) {
            break;
        }
    }
    return text;
}

}  // namespace AnsiCodePage
