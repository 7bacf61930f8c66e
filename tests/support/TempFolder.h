#pragma once

#include <wx/string.h>

#include "WxPrinters.h"

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder as the program keeps a log folder: ending with the separator.
    wxString Folder() const;
    // Full path of a file in the folder, as a toolkit string.
    wxString File(const std::string& name) const;

    // Writes the bytes exactly as given; returns the file's full path.
    wxString WriteBytes(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path m_path;
};

// The path of a toolkit string, with every letter kept on every platform.
std::filesystem::path PathOf(const wxString& path);

std::string ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileBytes(const wxString& path);

// The path with every "/" replaced by the platform's separator.
std::string Native(std::string path);
