#pragma once

#include <string>

// Hides what identifies the car in post text (UTF-8): the VIN's last six
// characters, its serial number, become "******" wherever the VIN stands,
// in any letter case; and in a scan log the license plate after "License
// Plate:" on every line that holds it (its blanks around it kept; an empty
// plate stays empty).
class HiddenIdentifiers {
  public:
    static constexpr const char* kMask = "******";

    // Hides nothing for a VIN other than 17 characters.
    explicit HiddenIdentifiers(const std::string& vin);

    // The VIN hidden in the text, in place: the text keeps its length.
    void HideVin(char* text, std::size_t size) const;
    void HideVin(std::string& text) const { HideVin(text.data(), text.size()); }

    // A scan log's lines (each ended by CR LF) with the VIN and the plates hidden.
    std::string HideInScanLog(const std::string& lines) const;

  private:
    // Whether the VIN stands at `text`, in any letter case.
    bool VinAt(const char* text) const;
    std::size_t HideVinManyPlacesAtATime(char* text, std::size_t size) const;

    std::string m_vin;  // in capitals
};
