#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

// A Dovrel scan log as a press reads it: its text, the VIN and the
// addresses of the control modules it scanned.

// A VIN is valid at exactly this many characters.
constexpr std::size_t kVinLength = 17;

// The name of the post file that Tovrisk writes into the log folder; it is
// no scan log.
constexpr const char* kPostFileName = "ChannelMapsPost.txt";

// The log's lines as post lines (UTF-8, every line ended with CR LF) and
// their number; a file that cannot be read has none.
struct ScanLogText {
    std::string lines;
    int lineCount = 0;
};

ScanLogText ReadScanLogText(const wxString& path);

// The second word of the first line after the first whose first word holds
// "VIN:"; empty when there is none. The first line holds the scan's date and
// time and is never examined.
wxString VinIn(const std::string& lines);

inline bool IsValidVin(const wxString& vin) {
    return vin.length() == kVinLength;
}

// The second word, its colons removed, of every line after the first whose
// first word is "Address", in the log's order.
std::vector<wxString> AddressesIn(const std::string& lines);
