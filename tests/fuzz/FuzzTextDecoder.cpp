// The text reader with encoding detection and line splitting, against the
// toolkit's own decoding and wxTextFile's split rule.
#include <wx/convauto.h>

#include "FuzzSupport.h"
#include "text/AnsiCodePage.h"
#include "text/TextFileDecoder.h"

namespace {

// What the toolkit makes of the bytes, as the post carries it: wxConvAuto
// falling back to the user's ANSI code page, and to ISO-8859-1 for a byte
// that the code page leaves undefined.
void ThroughToolkit(const std::uint8_t* data, std::size_t size, PostOutput& out, int& lines) {
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text(bytes, wxConvAuto(AnsiCodePage::OfThisUserAsEncoding()), size);
    if (text.empty() && size > 0) {
        text = wxString(bytes, wxConvAuto(wxFONTENCODING_ISO8859_1), size);
    }
    size_t start = 0;
    lines = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            AppendPostLine(text.substr(start, i - start), out);
            ++lines;
            if (text[i] == '\r' && i + 1 < text.length() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.length()) {
        AppendPostLine(text.substr(start), out);
        ++lines;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    DecodedText fast;
    const int fastLines =
        TextFileDecoder::AppendBytes(reinterpret_cast<const char*>(data), size, fast);
    DecodedText reference;
    int referenceLines = 0;
    ThroughToolkit(data, size, reference, referenceLines);

    Require(fastLines == referenceLines, "same number of lines");
    Require(fast.Text() == reference.Text(), "same text");
    size_t lineFeeds = 0;
    for (const char byte : fast.Text()) {
        Require(byte != 0, "no NUL in the post");
        lineFeeds += byte == '\n';
    }
    Require(lineFeeds == static_cast<size_t>(fastLines), "a line feed a line");
    return 0;
}
