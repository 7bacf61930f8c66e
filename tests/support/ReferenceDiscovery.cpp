#include "ReferenceDiscovery.h"

#include <wx/filefn.h>
#include <wx/tokenzr.h>

namespace {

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

std::vector<wxString> ReferenceFindMapFiles(const std::vector<wxString>& addresses,
                                            const wxString& vin, const wxString& logFolder,
                                            bool measuringValues) {
    const wxString prefix = measuringValues ? "blockmap" : "adpmap";
    const wxString marker = measuringValues ? ".PLB" : ".PLA";
    std::vector<wxString> found;
    if (logFolder.empty()) {
        return found;
    }
    for (const wxString& address : addresses) {
        for (wxString path = wxFindFirstFile(logFolder, wxFILE); !path.empty();
             path = wxFindNextFile()) {
            const wxString name = LastComponent(path);
            if (!name.Contains(vin)) {
                continue;
            }
            const Pieces p = CutAtDashes(name);
            if ((p.first == prefix && p.hasSecond && p.second == address) ||
                (name.Contains(marker) && p.first == address)) {
                found.push_back(path);
            }
        }
    }
    for (wxString path = wxFindFirstFile(logFolder, wxFILE); !path.empty();
         path = wxFindNextFile()) {
        const wxString name = LastComponent(path);
        const Pieces p = CutAtDashes(name);
        if (name.Contains(vin) && p.first == prefix && p.hasSecond && p.second.Left(3) == "OBD" &&
            p.second.length() >= 3) {
            found.push_back(path);
            break;
        }
    }
    return found;
}
