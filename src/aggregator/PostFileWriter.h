#pragma once

#include <wx/file.h>
#include <wx/string.h>

// Writes the post file line by line, each line in UTF-8 without a byte-order
// mark followed by CR LF. The text goes to a temporary file beside the target
// that replaces it only in Commit, so a failed or interrupted write leaves the
// previous file whole.
class PostFileWriter {
  public:
    explicit PostFileWriter(const wxString& path);

    void AddLine(const wxString& line);
    // Writes what is pending and replaces the target; false (with the reason
    // in the toolkit's log) when any part of the file could not be written.
    bool Commit();

  private:
    void FlushPending();

    wxTempFile m_file;
    wxString m_pending;
    bool m_ok;
};
