#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <string>

// Writes the post file from UTF-8 bytes. The text goes to a temporary file
// beside the target that replaces it only in Commit, so a failed or
// interrupted write leaves the previous file whole.
class PostFileWriter {
  public:
    explicit PostFileWriter(const wxString& path);

    void Append(const std::string& utf8);
    // Replaces the target with what was appended; false (with the reason in
    // the toolkit's log) when any part of the file could not be written.
    bool Commit();

  private:
    wxTempFile m_file;
    bool m_ok;
};
