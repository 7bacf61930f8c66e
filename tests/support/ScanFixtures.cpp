/*
 * Generates scan logs and channel maps as plain lists of lines, with no randomness, so equal
 * arguments give equal text. JoinLines then turns a list into file text with the wanted line ends,
 * and Utf16LeWithBom can re-encode that text. Keeping these stages apart lets a test alter single
 * lines, line ends or encoding on its own.
 */
#include "ScanFixtures.h"

#include <sstream>

namespace fixtures {

namespace {

std::string ControllerName(const std::string& address) {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"01", "Engine (CBD)"},    {"02", "Auto Trans"},    {"03", "ABS Brakes"},
        {"08", "Auto HVAC"},       {"09", "Cent. Elect."},  {"15", "Airbags"},
        {"17", "Instruments"},     {"19", "CAN Gateway"},   {"25", "Immobilizer"},
        {"44", "Steering Assist"}, {"46", "Central Conv."}, {"56", "Radio"}};
    for (const auto& [key, name] : names) {
        if (key == address) {
            return name;
        }
    }
    // An address outside the table still gets a usable name: "07" gives "Controller 07".
    return "Controller " + address;
}

}  // namespace

std::vector<std::string> ScanLogLines(const std::string& vin,
                                      const std::vector<std::string>& addresses) {
    // Eight header lines come before the first section, with the VIN on the fourth.
    std::vector<std::string> lines = {
        "Tuesday,15,December,2026,14:02:11:48213",
        "Dovrel Version: 24.3.1.0  (x64)   Data version: 20261104 DS371.0",
        "",
        "VIN: " + vin + "   License Plate: HB-TV 482",
        "Mileage: 148210km-92094mi",
        "",
        "Chassis Type: 1K (1K0)",
        "",
    };
    int fault = 0;
    for (const std::string& address : addresses) {
        lines.push_back(
            "-------------------------------------------------------------------------------");
        lines.push_back("Address " + address + ": " + ControllerName(address) +
                        "       Labels: 03L-906-022-CBD.clb");
        lines.push_back("   Part No SW: 03L 906 022 LQ    HW: 03L 906 022 G");
        lines.push_back("   Component: R4 2,0L EDC  G000SG  3213");
        lines.push_back("   Coding: 0250072");
        lines.push_back("   Shop #: WSC 12345 123 12345");
        lines.push_back("");
        // Faults depend on a section's position, not its address: for 01, 02, 03 only the second
        // section, 02, lists one. Sections are therefore 8 or 10 lines long by turns.
        if (++fault % 2 == 0) {
            lines.push_back("1 Fault Found:");
            lines.push_back("18259 - Engine Speed Sensor (G28)");
            lines.push_back("            P1851 - 35-00 - -");
        } else {
            lines.push_back("No fault code found.");
        }
    }
    lines.push_back("End ---------------------------------------------------------------------");
    return lines;
}

std::vector<std::string> MapFileLines(const std::string& address, int rows) {
    std::vector<std::string> lines = {"Address " + address + " channel map",
                                      "Group;Field 1;Field 2;Field 3;Field 4"};
    // `rows` counts every line of the result, the two header lines included: with 5, the loop adds
    // rows 1 to 3.
    for (int row = 1; row < rows - 1; ++row) {
        std::ostringstream line;
        // The remainders keep values in a range while neighbouring rows differ: row 1 reads "1;801
        // /min;21.0 C;1.2 ms;Idle", and row 97 is back at 800 /min.
        line << row << ";" << (800 + row % 97) << " /min;" << (20 + row % 60) << ".0 C;"
             << (row % 13) << ".2 ms;" << (row % 2 ? "Idle" : "Part Throttle");
        lines.push_back(line.str());
    }
    // Matters only for `rows` below 2, where it cuts the header lines: 1 leaves just the address
    // line, 0 nothing. A negative value would turn into a huge size.
    lines.resize(static_cast<size_t>(rows));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& eol,
                      bool endWithEol) {
    std::string text;
    for (size_t n = 0; n < lines.size(); ++n) {
        text += lines[n];
        // With `endWithEol` false, "a" and "b" give "a\r\nb"; an empty list gives an empty text
        // either way.
        if (endWithEol || n + 1 < lines.size()) {
            text += eol;
        }
    }
    return text;
}

// Each byte becomes a code unit with a zero high byte, so "A" gives FF FE 41 00. This holds only
// for ASCII: a UTF-8 letter of two bytes would become two characters.
std::string Utf16LeWithBom(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

}  // namespace fixtures
