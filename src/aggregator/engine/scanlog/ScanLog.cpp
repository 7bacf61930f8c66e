/*
 * Reads a log into post lines once, then finds the VIN and the addresses by searching that text,
 * so neither search opens the file again.
 */
#include "scanlog/ScanLog.h"

#include <utility>

#include "text/LineWords.h"
#include "text/TextFileDecoder.h"

ScanLogText ReadScanLogText(const wxString& path) {
    ScanLogText log;
    DecodedText out;
    log.lineCount = TextFileDecoder().AppendFile(path, out);
    log.lines = out.Take();
    return log;
}

wxString VinIn(const std::string& lines) {
    wxString vin;
    ForEachLaterLineHolding(lines, "VIN:", [&vin](const wxString& line) {
        const LeadingWords words = SplitLeadingWords(line);
        // The search finds "VIN:" anywhere in a line, but only one in the first word counts.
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
            // "01:" becomes "01"; an address listed twice is kept twice.
            words.second.Replace(":", "");
            addresses.push_back(std::move(words.second));
        }
        return false;
    });
    return addresses;
}
