#pragma once

#include <wx/string.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The ".txt" files of a folder with the times they were last written. The
// names stay as the system gives them, one after another in one buffer, so
// that a folder of tens of thousands of files costs no allocation and no
// conversion per file; a path is made only for the files that are read.
class TimedTextFiles {
  public:
    // The system's own characters of file names: wchar_t on Windows, bytes elsewhere.
    using NameChar = std::filesystem::path::value_type;
    // A file: where its name (ended by a NUL) starts in the buffer, and its
    // time in the system's units (a later file has a greater time).
    struct File {
        std::size_t nameAt = 0;
        long long modified = 0;
    };

    explicit TimedTextFiles(wxString folder) : m_folder(std::move(folder)) {}

    void Add(const NameChar* name, std::size_t length, long long modified);

    std::vector<File>& Files() { return m_files; }
    const NameChar* NameOf(const File& file) const { return m_names.data() + file.nameAt; }
    // Whether the name is `asciiName` in any letter case.
    bool IsNamed(const File& file, const char* asciiName) const;
    // The folder followed by the name, as the toolkit's string.
    wxString PathOf(const File& file) const;

  private:
    wxString m_folder;
    std::basic_string<NameChar> m_names;
    std::vector<File> m_files;
};
