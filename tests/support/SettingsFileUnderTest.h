#pragma once

#include <wx/string.h>

#include <filesystem>
#include <optional>
#include <string>

// The settings file's line for `folder`, as the program writes it: UTF-8,
// ended with CR LF.
std::string SettingsLineFor(const wxString& folder);

// Replaces the settings file beside the test executable for one test, and
// puts back what was there before.
class SettingsFileBesideExecutable {
  public:
    // No content: no settings file at all.
    explicit SettingsFileBesideExecutable(const std::optional<std::string>& content);
    ~SettingsFileBesideExecutable();
    SettingsFileBesideExecutable(const SettingsFileBesideExecutable&) = delete;
    SettingsFileBesideExecutable& operator=(const SettingsFileBesideExecutable&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::optional<std::string> Content() const;

  private:
    std::filesystem::path m_path;
    std::optional<std::string> m_saved;
};
