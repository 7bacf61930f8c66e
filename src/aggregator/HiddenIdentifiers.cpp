/*
 * Masks the last six characters of a given VIN and the license plates in a scan log. HideInScanLog
 * copies the log line by line with the plates replaced, then runs HideVin over the copy; HideVin
 * also works alone on a text, in place and without changing its length.
 */
#include "HiddenIdentifiers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kVinLength = 17;
constexpr std::size_t kSerialLength = 6;
constexpr const char* kPlateKey = "License Plate:";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

HiddenIdentifiers::HiddenIdentifiers(const std::string& vin) {
    // A VIN of another length leaves m_vin empty, and HideVin then does nothing.
    if (vin.size() == kVinLength) {
        m_vin.resize(vin.size());
        std::transform(vin.begin(), vin.end(), m_vin.begin(), Upper);
    }
}

// A search that skips ahead by up to the VIN's length (Horspool's, on
// letters of either case): the text is scanned at a fraction of a pass.
void HiddenIdentifiers::HideVin(char* text, std::size_t size) const {
    if (m_vin.empty() || size < kVinLength) {
        return;
    }
    std::array<std::size_t, 256> skip;
    skip.fill(kVinLength);
    // The last letter is left out, so every skip is at least 1. A repeated letter keeps its
    // smallest skip: in WVWZZZ1KZAW000123 the last 0 stands at 13 and gives 3, while a letter not
    // in the VIN gives 17.
    for (std::size_t n = 0; n + 1 < kVinLength; ++n) {
        const auto upper = static_cast<unsigned char>(m_vin[n]);
        const auto lower = static_cast<unsigned char>(std::tolower(upper));
        skip[upper] = kVinLength - 1 - n;
        skip[lower] = kVinLength - 1 - n;
    }
    std::size_t at = 0;
    while (at + kVinLength <= size) {
        const char last = text[at + kVinLength - 1];
        if (Upper(last) == m_vin[kVinLength - 1]) {
            std::size_t n = 0;
            while (n + 1 < kVinLength && Upper(text[at + n]) == m_vin[n]) {
                ++n;
            }
            if (n + 1 == kVinLength) {
                // The first 11 characters stay readable: WVWZZZ1KZAW000123 becomes
                // WVWZZZ1KZAW******.
                std::memset(text + at + (kVinLength - kSerialLength), '*', kSerialLength);
                at += kVinLength;
                continue;
            }
        }
        // The skip depends on the window's last character alone, whether that or an earlier one
        // failed to match.
        at += skip[static_cast<unsigned char>(last)];
    }
}

std::string HiddenIdentifiers::HideInScanLog(const std::string& lines) const {
    std::string out;
    out.reserve(lines.size());
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find("\r\n", start);
        end = end == std::string::npos ? lines.size() : end;
        // Looked for in this line alone: a search to the end of the log for
        // every line would take the square of the log's length.
        const std::size_t inLine =
            std::string_view(lines.data() + start, end - start).find(kPlateKey);
        const std::size_t key =
            inLine == std::string_view::npos ? std::string::npos : start + inLine;
        if (key == std::string::npos) {
            out.append(lines, start, end - start);
        } else {
            // The plate runs to the end of the line without the blanks around it, so blanks
            // inside, as in "HB-TV 482", are hidden with it.
            std::size_t plate = key + std::strlen(kPlateKey);
            while (plate < end && IsBlank(lines[plate])) {
                ++plate;
            }
            std::size_t plateEnd = end;
            while (plateEnd > plate && IsBlank(lines[plateEnd - 1])) {
                --plateEnd;
            }
            out.append(lines, start, plate - start);
            // An empty plate gets no mask, and its line stays as it was.
            if (plateEnd > plate) {
                out += kMask;
            }
            out.append(lines, plateEnd, end - plateEnd);
        }
        // Copies the CR LF, or nothing when the last line has none.
        out.append(lines, end, std::min<std::size_t>(2, lines.size() - end));
        start = end + 2;
    }
    HideVin(out);
    return out;
}
