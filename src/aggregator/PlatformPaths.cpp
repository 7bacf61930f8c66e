/*
 * Answers path and file questions that need different calls on Windows and elsewhere, and decides
 * where settings live. A marker file beside the executable sends settings to the user's
 * configuration folder; without it they may stay next to the program. The file helpers report
 * failure through their return values alone.
 */
#include "PlatformPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#ifdef __WINDOWS__
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif
#include <wx/utils.h>

namespace PlatformPaths {

wxUniChar Separator() {
    return wxFILE_SEP_PATH;
}

bool EndsWithSeparator(const wxString& folder) {
    // The empty check comes first because Last() needs at least one character.
    return !folder.empty() && folder.Last() == Separator();
}

wxString DefaultLogFolder() {
#ifdef __WINDOWS__
    return "C:\\Kelvarine\\Dovrel\\Logs\\";
#else
    wxString home = wxGetHomeDir();
    if (!EndsWithSeparator(home)) {
        home += Separator();
    }
    return home + ".wine/drive_c/Kelvarine/Dovrel/Logs/";
#endif
}

wxString ExecutableFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME);
}

bool IsInstalledCopy() {
    return wxFileName::FileExists(ExecutableFolder() + Separator() + "tovrisk.installed");
}

wxString SettingsFilePath(const wxString& fileName) {
    const wxString executableFolder = ExecutableFolder();
    const wxString beside = executableFolder + Separator() + fileName;
    // Without the marker, an existing settings file beside the program is used even when its
    // folder is read-only.
    if (!IsInstalledCopy() && (wxFileName::Exists(beside, wxFILE_EXISTS_ANY) ||
                               wxFileName::IsDirWritable(executableFolder))) {
        return beside;
    }
    wxStandardPaths& paths = wxStandardPaths::Get();
#ifndef __WINDOWS__
    // Must precede GetUserConfigDir, which otherwise gives the home folder itself instead of the
    // XDG configuration folder.
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
#endif
    const wxString folder = paths.GetUserConfigDir() + Separator() + "tovrisk";
    if (!wxDirExists(folder)) {
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return folder + Separator() + fileName;
}

// Gives 0 for an empty file and also when the size cannot be read.
unsigned long long FileSize(const wxString& path) {
#ifdef __WINDOWS__
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.wc_str(), GetFileExInfoStandard, &data)) {
        return 0;
    }
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301.
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
#else
    struct stat status {};
    return ::stat(path.fn_str(), &status) == 0 ? static_cast<unsigned long long>(status.st_size)
                                               : 0;
#endif
}

bool IsWriteProtected(const wxString& path) {
#ifdef __WINDOWS__
    const DWORD attributes = ::GetFileAttributesW(path.wc_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
    // Only a permission refusal counts; a missing file sets ENOENT and gives false.
    return ::access(path.fn_str(), W_OK) != 0 && errno == EACCES;
#endif
}

bool RenameOver(const wxString& from, const wxString& to) {
#ifdef __WINDOWS__
    // Without the replace flag the move fails when the target exists, whereas POSIX rename
    // replaces it anyway.
    return ::MoveFileExW(from.wc_str(), to.wc_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.fn_str(), to.fn_str()) == 0;
#endif
}

}  // namespace PlatformPaths
