/*
 * Replaces a file as a whole: the data goes to a partial file, which takes the target's name only
 * in Commit. The first failure stays in m_ok and turns later calls into no-ops, so a caller can
 * check Commit alone. A writer destroyed without Commit removes its partial file and leaves the
 * target as it was.
 */
#include "AtomicFileWriter.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "FileFacts.h"

AtomicFileWriter::AtomicFileWriter(const wxString& target)
    : m_target(target), m_partial(PartialPathFor(target)) {
    if (FileFacts::IsWriteProtected(target)) {
        // Replacing it would work on some systems, but the user asked to keep it.
        wxLogError(_("\"%s\" is read-only and was not replaced."), target);
        return;
    }
    m_ok = !target.empty() && m_file.Create(m_partial, true);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_done) {
        Discard();
    }
}

bool AtomicFileWriter::Write(const void* data, size_t size) {
    if (m_ok && size > 0) {
        m_ok = m_file.Write(data, size) == size;
    }
    return m_ok;
}

void AtomicFileWriter::StartWritingToDisk() {
    if (m_ok) {
        FileFacts::StartWritingToDisk(m_file);
    }
}

bool AtomicFileWriter::Commit() {
    // Set before anything can fail, as Commit discards by itself and the destructor need not
    // repeat it.
    m_done = true;
    if (m_ok) {
        // Closed before the rename, because Windows does not normally rename an open file.
        m_ok = m_file.Flush() && m_file.Close();
    }
    if (m_ok) {
        m_ok = FileFacts::RenameOver(m_partial, m_target);
        if (!m_ok) {
            wxLogSysError(_("Could not replace \"%s\""), m_target);
        }
    }
    if (!m_ok) {
        Discard();
    }
    return m_ok;
}

void AtomicFileWriter::Discard() {
    if (m_file.IsOpened()) {
        m_file.Close();
    }
    if (wxFileExists(m_partial)) {
        wxRemoveFile(m_partial);
    }
}
