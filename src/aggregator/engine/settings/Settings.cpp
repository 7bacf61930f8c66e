/*
 * Keeps the settings as lines of text: Load reads a file's lines and FromLines makes the settings
 * of them, while Lines turns them back into text for Save to write. The log folder is found by its
 * place, the first line; the other settings are found by their line's first word. A limit or
 * format line that cannot be read is carried along and written back as it was, until a setter
 * replaces it. A style value equal to its default gets no line.
 */
#include "settings/Settings.h"
#include "text/LineWords.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "folders/AtomicFileWriter.h"
#include "folders/PlatformPaths.h"
#include "text/TextFileReader.h"

wxString Settings::FilePath(const wxString& fileName) {
    const wxString executableFolder = PlatformPaths::ExecutableFolder();
    const wxString beside = executableFolder + PlatformPaths::Separator() + fileName;
    // A file already beside the executable is enough, even where the folder is not writable;
    // without one, the folder has to be writable. Otherwise the user's configuration folder is
    // taken.
    if (!PlatformPaths::IsInstalledCopy() && (wxFileName::Exists(beside, wxFILE_EXISTS_ANY) ||
                                              wxFileName::IsDirWritable(executableFolder))) {
        return beside;
    }
    const wxString folder =
        PlatformPaths::UserConfigFolder() + PlatformPaths::Separator() + "tovrisk";
    // Asking for the path may already create the folder, before anything is saved.
    if (!wxDirExists(folder)) {
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return folder + PlatformPaths::Separator() + fileName;
}

Settings Settings::FromLines(const std::vector<wxString>& lines) {
    Settings settings;
    if (!lines.empty()) {
        settings.m_logFolder = ParseFolderLine(lines.front());
    }
    bool limitRead = false;
    bool hidingRead = false;
    bool formatRead = false;
    for (const wxString& line : lines) {
        const std::vector<wxString> words = WordsOf(line);
        if (words.empty()) {
            continue;
        }
        // The first line of each key decides, even when its value cannot be read; later ones are
        // ignored.
        if (words.front() == kPostLimitKey && !limitRead) {
            limitRead = true;
            if (const auto limit = ParsePostLimit(line.AfterFirst(':'))) {
                settings.m_style.limit = *limit;
            } else {
                settings.m_unreadPostLimitLine = line;
            }
        } else if (words.front() == kHideIdentifiersKey && !hidingRead) {
            hidingRead = true;
            // Anything but a single "yes" after the key leaves hiding off, and such a line is not
            // kept for saving.
            settings.m_style.hiding.identifiers = words.size() == 2 && words[1] == "yes";
        } else if (words.front() == kPostFormatKey && !formatRead) {
            formatRead = true;
            const auto format =
                words.size() == 2 ? ParsePostFormat(words[1]) : std::optional<PostFormat>();
            if (format) {
                settings.m_style.format = *format;
            } else {
                settings.m_unreadPostFormatLine = line;
            }
        }
    }
    return settings;
}

Settings Settings::Load(const wxString& path) {
    wxTextFile file;
    OpenTextFileForReading(file, path);
    std::vector<wxString> lines;
    for (size_t n = 0; n < file.GetLineCount(); ++n) {
        lines.push_back(file.GetLine(n));
    }
    return FromLines(lines);
}

std::vector<wxString> Settings::Lines() const {
    // Written even when no folder is set, because FromLines takes the first line for the folder.
    std::vector<wxString> lines{FormatFolderLine(m_logFolder.value_or(wxString()))};
    if (m_unreadPostLimitLine) {
        lines.push_back(*m_unreadPostLimitLine);
    } else if (m_style.limit != PostStyle().limit) {
        lines.push_back(wxString(kPostLimitKey) + " " + FormatPostLimit(m_style.limit));
    }
    if (m_style.hiding.identifiers) {
        lines.push_back(wxString(kHideIdentifiersKey) + " yes");
    }
    if (m_unreadPostFormatLine) {
        lines.push_back(*m_unreadPostFormatLine);
    } else if (m_style.format != PostStyle().format) {
        lines.push_back(wxString(kPostFormatKey) + " " + FormatPostFormat(m_style.format));
    }
    return lines;
}

FileWriteResult Settings::Save(const wxString& path) const {
    wxString text;
    for (const wxString& line : Lines()) {
        text += line + "\r\n";
    }
    // The buffer may point into text itself, so text has to outlive it unchanged.
    const wxScopedCharBuffer bytes = text.utf8_str();
    AtomicFileWriter file(path);
    const bool written = file.Write(bytes.data(), bytes.length()) && file.Commit();
    return {written, file.Failure()};
}

void Settings::SetPostFormat(PostFormat format) {
    m_style.format = format;
    // Lines prefers the unread line, so leaving it would write the old line in place of the new
    // format.
    m_unreadPostFormatLine.reset();
}

void Settings::SetPostLimit(PostLimit limit) {
    m_style.limit = limit;
    m_unreadPostLimitLine.reset();
}
