/*
 * Builds a list of map files by rescanning the folder once per address and once more for the OBD
 * map. Each path found is cut to its bare name, which must contain the VIN and pass one of the two
 * name rules. The results run in address order, and within one address in the order the directory
 * search gives.
 */
#include "ReferenceDiscovery.h"

#include <wx/filefn.h>
#include <wx/tokenzr.h>

namespace {

// The first token is dropped unseen, so a path needs a separator to give a name: "/tmp/a.txt"
// gives "a.txt", while a bare "a.txt" gives an empty string.
wxString LastComponent(const wxString& path) {
    wxStringTokenizer pieces(path, wxString(wxFILE_SEP_PATH));
    pieces.GetNextToken();
    wxString name;
    while (pieces.HasMoreTokens()) {
        name = pieces.GetNextToken();
    }
    return name;
}

struct Pieces {
    wxString first;
    wxString second;
    bool hasSecond = false;
};

// Only the first two pieces matter: "blockmap-03-x.csv" gives "blockmap" and "03". hasSecond stays
// false for a name without a dash.
Pieces CutAtDashes(const wxString& name) {
    wxStringTokenizer tokens(name, "-");
    Pieces pieces;
    pieces.first = tokens.GetNextToken();
    if (tokens.HasMoreTokens()) {
        pieces.hasSecond = true;
        pieces.second = tokens.GetNextToken();
    }
    return pieces;
}

}  // namespace

bool ReferenceIsMapOfAddress(const wxString& name, const wxString& address, bool measuringValues) {
    const Pieces p = CutAtDashes(name);
    // Two name forms count: the address as second piece after the mode's prefix ("adpmap-03-..."),
    // or as first piece of a name containing .PLB or .PLA ("03-x.PLA").
    return (p.first == (measuringValues ? "blockmap" : "adpmap") && p.hasSecond &&
            p.second == address) ||
           (name.Contains(measuringValues ? ".PLB" : ".PLA") && p.first == address);
}

bool ReferenceIsObdMap(const wxString& name, bool measuringValues) {
    const Pieces p = CutAtDashes(name);
    return p.first == (measuringValues ? "blockmap" : "adpmap") && p.hasSecond &&
           p.second.length() >= 3 && p.second.Left(3) == "OBD";
}

std::vector<wxString> ReferenceFindMapFiles(const std::vector<wxString>& addresses,
                                            const wxString& vin, const wxString& logFolder,
                                            bool measuringValues) {
    std::vector<wxString> found;
    if (logFolder.empty()) {
        return found;
    }
    for (const wxString& address : addresses) {
        // The toolkit keeps a single search state for wxFindFirstFile and wxFindNextFile, so these
        // searches must run one after another and never nest. The folder string itself is the
        // search pattern, hence its closing separator.
        for (wxString path = wxFindFirstFile(logFolder, wxFILE); !path.empty();
             path = wxFindNextFile()) {
            const wxString name = LastComponent(path);
            if (name.Contains(vin) && ReferenceIsMapOfAddress(name, address, measuringValues)) {
                found.push_back(path);
            }
        }
    }
    for (wxString path = wxFindFirstFile(logFolder, wxFILE); !path.empty();
         path = wxFindNextFile()) {
        const wxString name = LastComponent(path);
        if (name.Contains(vin) && ReferenceIsObdMap(name, measuringValues)) {
            found.push_back(path);
            // At most one OBD map is taken, the first the search meets, and it comes last in the
            // list.
            break;
        }
    }
    return found;
}
