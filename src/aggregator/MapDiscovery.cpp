#include <wx/filefn.h>

#include <utility>

#include "FileAggregator2.h"
#include "LineWords.h"
#include "MapNameRule.h"
#include "TextFileReader.h"

namespace {

// The plain, non-hidden files of the folder in the order the directory search
// yields them, each as the folder followed by the file name. An empty folder
// lists nothing: the search would otherwise list the working folder.
std::vector<wxString> ListPlainFiles(const wxString& logFolder) {
    std::vector<wxString> paths;
    if (logFolder.empty()) {
        return paths;
    }
    for (wxString path = wxFindFirstFile(logFolder, wxFILE); !path.empty();
         path = wxFindNextFile()) {
        paths.push_back(std::move(path));
    }
    return paths;
}

struct Candidate {
    const wxString* path;
    MapName name;
};

// Only names that carry the VIN can be maps; they are cut into pieces once.
std::vector<Candidate> CandidatesCarryingVin(const std::vector<wxString>& paths,
                                             const wxString& vin, const MapKind& kind) {
    std::vector<Candidate> candidates;
    for (const wxString& path : paths) {
        const wxString name = FileAggregator2::ExtractFileName(path);
        if (name.Contains(vin)) {
            candidates.push_back({&path, MapName(name, kind)});
        }
    }
    return candidates;
}

}  // namespace

std::vector<wxString> FileAggregator2::ReadAddresses(const wxString& path) {
    std::vector<wxString> addresses;
    wxTextFile log;
    OpenTextFileForReading(log, path);
    for (size_t n = 1; n < log.GetLineCount(); ++n) {
        LeadingWords words = SplitLeadingWords(log.GetLine(n));
        if (words.first == "Address") {
            words.second.Replace(":", "");
            addresses.push_back(std::move(words.second));
        }
    }
    return addresses;
}

int FileAggregator2::FindMapFiles(const wxString& logFilePath, const wxString& logFolder,
                                  bool measuringValues) {
    m_mapFiles.clear();
    m_addresses = ReadAddresses(logFilePath);

    // The folder is listed once; every address and the OBD search then walk
    // the same listing from its first file, which keeps the search order.
    const std::vector<wxString> paths = ListPlainFiles(logFolder);
    const std::vector<Candidate> candidates =
        CandidatesCarryingVin(paths, m_vin, MapKindFor(measuringValues));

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
