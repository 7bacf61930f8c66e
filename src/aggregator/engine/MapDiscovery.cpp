#include "CopyRun.h"
#include "folders/DirectoryListing.h"
#include "folders/PlatformPaths.h"
#include "scanlog/MapNameRule.h"
#include "scanlog/ScanLog.h"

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
        candidates.push_back({&path, MapName(PlatformPaths::FileNameOf(path), kind)});
    }
    return candidates;
}

}  // namespace

std::vector<wxString> CopyRun::ReadAddresses(const wxString& path) {
    return AddressesIn(ReadScanLogText(path).lines);
}

int CopyRun::FindMapFiles(const wxString& logFilePath, const wxString& logFolder,
                          bool measuringValues) {
    m_mapFiles.clear();
    m_mapsMeasuringValues = measuringValues;
    m_addresses = AddressesIn(DecodeLog(logFilePath).lines);

    // The folder is listed once, keeping only names that carry the VIN, as no
    // other name can be a map; every address and the OBD search then walk
    // that listing from its first file, which keeps the search order.
    const FolderListing listing = ListFilesWhoseNameContains(logFolder, m_vin);
    m_listingFailure = listing.failure;
    const std::vector<wxString>& paths = listing.paths;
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
