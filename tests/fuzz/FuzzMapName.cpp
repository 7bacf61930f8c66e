// The map-name rule (VIN, pieces, kind, OBD) against the rule written out
// plainly with the toolkit's tokenizer.
#include <wx/tokenzr.h>

#include "FileAggregator2.h"
#include "FuzzSupport.h"
#include "MapNameRule.h"

namespace {

struct Pieces {
    wxString first;
    wxString second;
    bool hasSecond = false;
};

Pieces CutAtDashes(const wxString& name) {
    wxStringTokenizer tokens(name, "-");
    Pieces pieces;
    pieces.first = tokens.GetNextToken();
    pieces.hasSecond = tokens.HasMoreTokens();
    if (pieces.hasSecond) {
        pieces.second = tokens.GetNextToken();
    }
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    if (size == 0) {
        return 0;
    }
    const bool measuringValues = (data[0] & 1) != 0;
    const std::vector<std::string> fields = Fields(data + 1, size - 1, 3);
    auto text = [](const std::string& s) {
        return TextOf(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const wxString address = text(fields[0]);
    const wxString vin = text(fields[1]);
    const wxString name = text(fields[2]);

    const MapKind kind = MapKindFor(measuringValues);
    const MapName rule(name, kind);
    const Pieces p = CutAtDashes(name);
    const wxString prefix = measuringValues ? "blockmap" : "adpmap";
    const wxString marker = measuringValues ? ".PLB" : ".PLA";
    const bool isMap = (p.first == prefix && p.hasSecond && p.second == address) ||
                       (name.Contains(marker) && p.first == address);
    const bool isObd =
        p.first == prefix && p.hasSecond && p.second.length() >= 3 && p.second.Left(3) == "OBD";
    Require(rule.IsMapOfAddress(address) == isMap, "map of address");
    Require(rule.IsObdMap() == isObd, "OBD map");
    (void)vin;
    (void)FileAggregator2::ExtractFileName(name);
    return 0;
}
