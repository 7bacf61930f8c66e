// The scan of a log file for its address lines.
#include "CopyRun.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    const wxString path = WriteScratchFile(data, size);
    for (const wxString& address : CopyRun::ReadAddresses(path)) {
        Require(!HasBlank(address), "an address is one word");
        Require(address.find(':') == wxString::npos, "an address has no colon");
    }
    return 0;
}
