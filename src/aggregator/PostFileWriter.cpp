#include "PostFileWriter.h"

#include <wx/convauto.h>

namespace {
constexpr size_t kChunkChars = 64 * 1024;
}

PostFileWriter::PostFileWriter(const wxString& path) : m_file(path), m_ok(m_file.IsOpened()) {
    m_pending.reserve(kChunkChars + 1024);
}

void PostFileWriter::AddLine(const wxString& line) {
    m_pending += line;
    m_pending += "\r\n";
    if (m_pending.length() >= kChunkChars) {
        FlushPending();
    }
}

void PostFileWriter::FlushPending() {
    if (m_ok && !m_pending.empty()) {
        // A fresh wxConvAuto writes UTF-8 without a byte-order mark.
        m_ok = m_file.Write(m_pending, wxConvAuto());
    }
    m_pending.clear();
}

bool PostFileWriter::Commit() {
    FlushPending();
    if (!m_ok) {
        m_file.Discard();
        return false;
    }
    return m_file.Commit();
}
