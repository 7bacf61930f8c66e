#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include "folders/FileFailures.h"

// Replaces a file as a whole: the new text goes to "<target>.partial" beside
// it, which takes the target's place only in Commit, after it was written
// and flushed to the disk. A failed, interrupted or killed write leaves the
// previous file as it was, and the next write reuses the same partial name,
// so no stray file piles up. A target marked read-only is never replaced.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(const wxString& target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    static wxString PartialPathFor(const wxString& target) { return target + ".partial"; }

    // Writes the bytes piece by piece, each piece handed to the disk as soon
    // as it is written, so that the disk works while the rest is written and
    // while the caller goes on; Commit then waits for what is left.
    bool Write(const void* data, size_t size);
    // False when any step failed; Failure() then says why.
    bool Commit();
    // Why the file was not replaced; the toolkit itself logs a partial file
    // that it could not create or write.
    FileWriteFailure Failure() const { return m_failure; }

  private:
    void Discard();

    wxString m_target;
    wxString m_partial;
    wxFile m_file;
    bool m_ok = false;
    bool m_done = false;
    wxFileOffset m_written = 0;
    FileWriteFailure m_failure;
};
