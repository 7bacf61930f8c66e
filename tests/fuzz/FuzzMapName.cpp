// The map-name rule (VIN, pieces, kind, OBD) against the rule written out
// plainly with the toolkit's tokenizer.
#include "CopyRun.h"
#include "FuzzSupport.h"
#include "ReferenceDiscovery.h"
#include "scanlog/MapNameRule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    // The first byte is read below, so an input with no bytes has to end here.
    if (size == 0) {
        return 0;
    }
    // The lowest bit of the first byte picks the kind for both the rule and its reference: 0x03
    // gives measuring values, 0x02 does not.
    const bool measuringValues = (data[0] & 1) != 0;
    const std::vector<std::string> fields = Fields(data + 1, size - 1, 2);
    auto text = [](const std::string& s) {
        return TextOf(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const wxString address = text(fields[0]);
    const wxString name = text(fields[1]);

    const MapName rule(name, MapKindFor(measuringValues));
    Require(rule.IsMapOfAddress(address) == ReferenceIsMapOfAddress(name, address, measuringValues),
            "map of address");
    // Unlike the check above, this one takes no address: name and kind alone decide it.
    Require(rule.IsObdMap() == ReferenceIsObdMap(name, measuringValues), "OBD map");
    (void)CopyRun::ExtractFileName(name);
    return 0;
}
