// The scan of a log file for its VIN line.
#include "CopyRun.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    const wxString path = WriteScratchFile(data, size);
    CopyRun aggregator;
    aggregator.m_vin = "LEFT FROM AN EARLIER LOG";
    aggregator.ReadVin(path);
    Require(!HasBlank(aggregator.m_vin), "a VIN is one word, never an earlier one");
    Require(aggregator.IsVinValid() == (aggregator.m_vin.length() == 17), "valid means 17 long");
    return 0;
}
