/*
 * Gives tests a private folder on disk and helpers that move bytes and paths between the toolkit's
 * strings and std::filesystem. File access is binary throughout, so line ends reach the disk and
 * come back unchanged.
 */
#include "TempFolder.h"

#include <wx/filefn.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path MakeUniqueFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (;;) {
        std::ostringstream name;
        name << "tovrisk-test-" << std::hex << random();
        const fs::path candidate = fs::temp_directory_path() / name.str();
        // create_directory returns false when the folder already exists, so a name in use leads to
        // another draw; other errors throw.
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
}

}  // namespace

TempFolder::TempFolder() : m_path(MakeUniqueFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests may have taken away permissions; give them back so that all goes.
    for (auto it = fs::recursive_directory_iterator(m_path, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Setting permissions follows a symlink, which could change a file outside this folder. A
        // real subfolder gets its rights here, before the increment descends into it.
        if (!it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    // The iterator visits only the contents, so the folder itself is handled separately.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

wxString TempFolder::Folder() const {
    return wxString::FromUTF8(m_path.string()) + wxFILE_SEP_PATH;
}

wxString TempFolder::File(const std::string& name) const {
    return Folder() + wxString::FromUTF8(name);
}

wxString TempFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
    // The stream closes as the function returns, so the caller can read the file straight away.
    std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
}

std::string ReadFileBytes(const fs::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path PathOf(const wxString& path) {
#ifdef __WINDOWS__
    // Windows paths are wide; going through a narrow string could lose letters outside the code
    // page.
    return fs::path(path.ToStdWstring());
#else
    return fs::path(path.ToStdString(wxConvUTF8));
#endif
}

std::string ReadFileBytes(const wxString& path) {
    return ReadFileBytes(PathOf(path));
}

// Turns "a/b" into "a\b" on Windows and changes nothing where the separator is already "/".
std::string Native(std::string path) {
    for (char& ch : path) {
        if (ch == '/') {
            ch = static_cast<char>(wxFILE_SEP_PATH);
        }
    }
    return path;
}
