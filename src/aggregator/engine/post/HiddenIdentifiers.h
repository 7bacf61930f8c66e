#pragma once

#include <cstddef>
#include <string>

#include "post/HiddenCounts.h"

// Hides what identifies the car in post text (UTF-8): the VIN's last six
// characters, its serial number, become "******" wherever the VIN stands,
// in any letter case; and in a scan log the license plate after "License
// Plate:" and the workshop code after "Shop #:", each on every line that
// holds its key, to the line's end (the blanks around it kept; an empty
// value stays empty).
class HiddenIdentifiers {
  public:
    static constexpr const char* kMask = "******";

    // Hides nothing for a VIN other than 17 characters.
    explicit HiddenIdentifiers(const std::string& vin);

    // The VIN hidden in the text, in place: the text keeps its length.
    // Returns the number of serials hidden.
    std::size_t HideVin(char* text, std::size_t size) const;
    std::size_t HideVin(std::string& text) const { return HideVin(text.data(), text.size()); }

    // A scan log's lines (each ended by CR LF) with the VIN, the plates and
    // the workshop codes hidden; `counts` gains the masks made.
    std::string HideInScanLog(const std::string& lines, HiddenCounts& counts) const;
    std::string HideInScanLog(const std::string& lines) const {
        HiddenCounts counts;
        return HideInScanLog(lines, counts);
    }

  private:
    // Whether the VIN stands at `text`, in any letter case.
    bool VinAt(const char* text) const;
    // Returns the place from which the rest is to be searched; `hidden`
    // gains the serials hidden.
    std::size_t HideVinManyPlacesAtATime(char* text, std::size_t size, std::size_t& hidden) const;

    std::string m_vin;  // in capitals
};
