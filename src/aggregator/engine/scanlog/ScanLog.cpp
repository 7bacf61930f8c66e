/*
 * Reads a scan log into post lines and picks the VIN and the module addresses out of them.
 * ReadScanLogText decodes the file, and VinIn and AddressesIn then work on its lines alone, so one
 * read serves both.
 */
#include "scanlog/ScanLog.h"

#include <utility>

#include "text/LargeText.h"
#include "text/LineWords.h"
#include "text/TextFileDecoder.h"

namespace {

// Keeps the whole text of a file, given room for it at once.
class WholeText : public PostOutput {
  public:
    void Expect(size_t bytes) override { ReserveLargeText(utf8, PostRoomFor(bytes)); }
};

}  // namespace

ScanLogText ReadScanLogText(const wxString& path) {
    ScanLogText log;
    WholeText out;
    log.lineCount = TextFileDecoder().AppendFile(path, out);
    log.lines = std::move(out.utf8);
    return log;
}

wxString VinIn(const std::string& lines) {
    wxString vin;
    ForEachLaterLineHolding(lines, "VIN:", [&vin](const wxString& line) {
        const LeadingWords words = SplitLeadingWords(line);
        // The searched text may stand elsewhere in the line, so the first word is tested by
        // itself.
        if (words.first.Contains("VIN:")) {
            vin = words.second;
            return true;
        }
        return false;
    });
    return vin;
}

std::vector<wxString> AddressesIn(const std::string& lines) {
    std::vector<wxString> addresses;
    ForEachLaterLineHolding(lines, "Address", [&addresses](const wxString& line) {
        LeadingWords words = SplitLeadingWords(line);
        if (words.first == "Address") {
            // A second word "01:" is kept as "01"; an address that occurs twice is listed twice.
            words.second.Replace(":", "");
            addresses.push_back(std::move(words.second));
        }
        return false;
    });
    return addresses;
}
