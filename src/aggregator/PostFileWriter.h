#pragma once

#include <wx/string.h>

#include <string>

#include "AtomicFileWriter.h"

// Writes the post file from UTF-8 bytes, replacing the previous one only
// when the new one is complete.
class PostFileWriter {
  public:
    explicit PostFileWriter(const wxString& path);

    void Append(const std::string& utf8);
    // Replaces the target with what was appended; false (with the reason in
    // the toolkit's log) when any part of the file could not be written.
    bool Commit();

  private:
    AtomicFileWriter m_file;
};
