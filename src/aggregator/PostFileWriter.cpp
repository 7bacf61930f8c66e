#include "PostFileWriter.h"

PostFileWriter::PostFileWriter(const wxString& path) : m_file(path), m_ok(m_file.IsOpened()) {}

void PostFileWriter::Append(const std::string& utf8) {
    if (m_ok && !utf8.empty()) {
        m_ok = m_file.Write(utf8.data(), utf8.size());
    }
}

bool PostFileWriter::Commit() {
    if (!m_ok) {
        m_file.Discard();
        return false;
    }
    return m_file.Commit();
}
