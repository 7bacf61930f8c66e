/*
 * Hands the post's bytes on unchanged to the AtomicFileWriter it owns.
 */
#include "PostFileWriter.h"

PostFileWriter::PostFileWriter(const wxString& path) : m_file(path) {}

void PostFileWriter::Append(const std::string& utf8) {
    m_file.Write(utf8.data(), utf8.size());
}

bool PostFileWriter::Commit() {
    return m_file.Commit();
}
