/*
 * Moves the real tovrisk.txt out of the way by keeping its bytes in memory, and writes them back
 * on destruction. Two such objects must not overlap in time unless nested, as both work on the
 * same path.
 */
#include "SettingsFileUnderTest.h"

#include <fstream>
#include <system_error>

#include "TempFolder.h"
#include "folders/PlatformPaths.h"

namespace fs = std::filesystem;

std::string SettingsLineFor(const wxString& folder) {
    return "LogDirectory: " + folder.ToStdString(wxConvUTF8) + "\r\n";
}

SettingsFileBesideExecutable::SettingsFileBesideExecutable(
    const std::optional<std::string>& content)
    : m_path(PathOf(PlatformPaths::ExecutableFolder()) / "tovrisk.txt") {
    if (fs::exists(m_path)) {
        m_saved = ReadFileBytes(m_path);
        fs::remove(m_path);
    }
    // An empty string still creates an empty file; only nullopt leaves none.
    if (content) {
        std::ofstream(m_path, std::ios::binary) << *content;
    }
}

SettingsFileBesideExecutable::~SettingsFileBesideExecutable() {
    std::error_code ignored;
    // A test may have made it read-only, which would keep it on Windows.
    fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
    // Clears whatever the test left, even a folder of that name, before the saved bytes go back.
    fs::remove_all(m_path, ignored);
    if (m_saved) {
        std::ofstream(m_path, std::ios::binary) << *m_saved;
    }
}

std::optional<std::string> SettingsFileBesideExecutable::Content() const {
    // A missing file and a folder at this path both give nullopt, which keeps them distinct from
    // an empty file.
    if (!fs::is_regular_file(m_path)) {
        return std::nullopt;
    }
    return ReadFileBytes(m_path);
}
