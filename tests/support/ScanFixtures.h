#pragma once

#include <string>
#include <vector>

// Small, realistic stand-ins for what Dovrel writes: a scan log with a VIN
// line and one "Address NN:" section per controller, and channel map files.
namespace fixtures {

inline constexpr const char* kVin = "WVWZZZ1KZAW000123";
inline constexpr const char* kOtherVin = "TMBJF73T5B9041287";

// The lines of a scan log: a date/time first line, header lines, the VIN
// line, then a section per address with part numbers and fault codes.
std::vector<std::string> ScanLogLines(const std::string& vin,
                                      const std::vector<std::string>& addresses);

// The lines of a map file: a header naming the address and `rows` channel rows.
std::vector<std::string> MapFileLines(const std::string& address, int rows);

// The lines joined with `eol` after every line (none after the last when
// `endWithEol` is false).
std::string JoinLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n",
                      bool endWithEol = true);

// UTF-16 little endian with a byte-order mark, from ASCII text.
std::string Utf16LeWithBom(const std::string& ascii);

}  // namespace fixtures
