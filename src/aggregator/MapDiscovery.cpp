#include <utility>

#include "DirectoryListing.h"
#include "FileAggregator2.h"
#include "LineWords.h"
#include "MapNameRule.h"
#include "TextFileDecoder.h"

namespace {

struct Candidate {
    const wxString* path;
    MapName name;
};

// Every listed name carries the VIN; each is cut into pieces once.
std::vector<Candidate> CutNames(const std::vector<wxString>& paths, const MapKind& kind) {
    std::vector<Candidate> candidates;
    candidates.reserve(paths.size());
    for (const wxString& path : paths) {
        candidates.push_back({&path, MapName(FileAggregator2::ExtractFileName(path), kind)});
    }
    return candidates;
}

}  // namespace

std::vector<wxString> FileAggregator2::AddressesIn(const std::string& lines) {
    std::vector<wxString> addresses;
    ForEachLaterLineHolding(lines, "Address", [&addresses](const wxString& line) {
        LeadingWords words = SplitLeadingWords(line);
        if (words.first == "Address") {
            words.second.Replace(":", "");
            addresses.push_back(std::move(words.second));
        }
        return false;
    });
    return addresses;
}

std::vector<wxString> FileAggregator2::ReadAddresses(const wxString& path) {
    return AddressesIn(Decoded(path).lines);
}

int FileAggregator2::FindMapFiles(const wxString& logFilePath, const wxString& logFolder,
                                  bool measuringValues) {
    m_mapFiles.clear();
    m_mapsMeasuringValues = measuringValues;
    m_addresses = AddressesIn(DecodeLog(logFilePath).lines);

    // The folder is listed once, keeping only names that carry the VIN, as no
    // other name can be a map; every address and the OBD search then walk
    // that listing from its first file, which keeps the search order.
    const std::vector<wxString> paths = ListFilesWhoseNameContains(logFolder, m_vin);
    const std::vector<Candidate> candidates = CutNames(paths, MapKindFor(measuringValues));

    for (const wxString& address : m_addresses) {
        for (const Candidate& candidate : candidates) {
            if (candidate.name.IsMapOfAddress(address)) {
                m_mapFiles.push_back(*candidate.path);
            }
        }
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.name.IsObdMap()) {
            m_mapFiles.push_back(*candidate.path);
            break;
        }
    }
    return static_cast<int>(m_mapFiles.size());
}
