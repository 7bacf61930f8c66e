#include "folders/AtomicFileWriter.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "folders/FileFacts.h"

#include <algorithm>

AtomicFileWriter::AtomicFileWriter(const wxString& target)
    : m_target(target), m_partial(PartialPathFor(target)), m_failure{target} {
    if (FileFacts::IsWriteProtected(target)) {
        // Replacing it would work on some systems, but the user asked to keep it.
        m_failure.reason = FileWriteFailure::Reason::kReadOnly;
        return;
    }
    m_ok = !target.empty() && m_file.Create(m_partial, true);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_done) {
        Discard();
    }
}

namespace {

// Small enough that the disk starts soon after the first piece, large enough
// that a post of hundreds of megabytes takes few calls.
constexpr size_t kPieceToDisk = 4 * 1024 * 1024;

}  // namespace

bool AtomicFileWriter::Write(const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (m_ok && size > 0) {
        const size_t piece = std::min(size, kPieceToDisk);
        m_ok = m_file.Write(bytes, piece) == piece;
        if (m_ok) {
            FileFacts::StartWritingToDisk(m_file, m_written, piece);
        }
        m_written += static_cast<wxFileOffset>(piece);
        bytes += piece;
        size -= piece;
    }
    return m_ok;
}

bool AtomicFileWriter::Commit() {
    m_done = true;
    if (m_ok) {
        m_ok = m_file.Flush() && m_file.Close();
    }
    if (m_ok) {
        m_ok = FileFacts::RenameOver(m_partial, m_target);
        if (!m_ok) {
            m_failure.reason = FileWriteFailure::Reason::kNotReplaced;
            m_failure.systemError = static_cast<long>(wxSysErrorCode());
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
