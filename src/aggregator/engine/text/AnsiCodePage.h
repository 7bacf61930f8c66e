#pragma once

#include <wx/fontenc.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <string>

// Windows programs such as Dovrel write text files in the ANSI code page of
// the Windows they run on. A file without a byte-order mark that is not
// UTF-8 is read in that code page.
namespace AnsiCodePage {

// The code page Wine gives a user whose locale is `locale` ("ru_RU.UTF-8"):
// Windows' default ANSI code page of its language, and 1252 for any other
// language and for C or POSIX.
int OfLocale(const std::string& locale);

// The user's ANSI code page, found once per process: on Windows the
// system's; elsewhere, where Dovrel runs under Wine, the one Wine gives the
// locale named by LC_ALL, else LC_CTYPE, else LANG.
int OfThisUser();

// The toolkit's encoding of a code page; 1252 for one it does not know.
wxFontEncoding EncodingOf(int codePage);

// The toolkit's encoding of the user's ANSI code page.
wxFontEncoding OfThisUserAsEncoding();

// The rule by which every text file is read: by its byte-order mark, else
// as UTF-8 (the toolkit's automatic conversion), else in each of these
// encodings in turn: the user's ANSI code page, then, for a file with a byte
// that the code page leaves undefined, ISO-8859-1, in which every byte is a
// character, so that nothing is lost.
std::array<wxFontEncoding, 2> FallbackEncodings();

// The text of a file's bytes, read by that rule.
wxString Decode(const char* bytes, std::size_t size);

}  // namespace AnsiCodePage
