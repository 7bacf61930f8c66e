/*
 * Turns the lines of the settings file into a Settings value and back. Load gathers the file's
 * lines for FromLines, and Save writes what Lines returns, so both directions must agree on keys
 * and wording. The folder is taken from the first line only, while the other settings are found by
 * their first word on whichever line they stand. A post limit that cannot be parsed is kept as its
 * raw line and written back until SetPostLimit replaces it.
 */
#include "Settings.h"

#include <wx/tokenzr.h>

#include "AtomicFileWriter.h"
#include "SettingsLine.h"
#include "TextFileReader.h"

namespace {

const wxString kBlanks = " \t\r\n";

std::vector<wxString> WordsOf(const wxString& line) {
    std::vector<wxString> words;
    // The tokenizer's default mode skips empty tokens when its delimiters are all white space, so
    // repeated blanks give no empty words.
    wxStringTokenizer tokens(line, kBlanks);
    while (tokens.HasMoreTokens()) {
        words.push_back(tokens.GetNextToken());
    }
    return words;
}

// A number written with digits alone, no sign, no more than seven of them.
std::optional<long> PlainNumber(const wxString& text) {
    // Seven digits reach at most 9999999, so the sum below cannot overflow a long.
    if (text.empty() || text.length() > 7) {
        return std::nullopt;
    }
    long value = 0;
    for (const wxUniChar ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<long>(ch.GetValue() - '0');
    }
    return value;
}

}  // namespace

Settings Settings::FromLines(const std::vector<wxString>& lines) {
    Settings settings;
    if (!lines.empty()) {
        settings.m_logFolder = SettingsLine::ParseFolder(lines.front());
    }
    bool limitRead = false;
    bool hidingRead = false;
    for (const wxString& line : lines) {
        const std::vector<wxString> words = WordsOf(line);
        if (words.empty()) {
            continue;
        }
        if (words.front() == kPostLimitKey && !limitRead) {
            // Set even when the value turns out unusable: the first such line decides, and a later
            // duplicate is ignored.
            limitRead = true;
            if (const auto limit = ParsePostLimit(line.AfterFirst(':'))) {
                settings.m_postLimit = *limit;
            } else {
                settings.m_unreadPostLimitLine = line;
            }
        } else if (words.front() == kHideIdentifiersKey && !hidingRead) {
            hidingRead = true;
            // The line must be exactly the key and "yes"; a third word or another value leaves
            // hiding off.
            settings.m_hideIdentifiers = words.size() == 2 && words[1] == "yes";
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
    // The folder line goes first even without a folder, since FromLines reads the folder from the
    // first line alone.
    std::vector<wxString> lines{SettingsLine::Format(m_logFolder.value_or(wxString()))};
    if (m_unreadPostLimitLine) {
        lines.push_back(*m_unreadPostLimitLine);
    } else if (m_postLimit != PostLimit::Lines()) {
        lines.push_back(wxString(kPostLimitKey) + " " + FormatPostLimit(m_postLimit));
    }
    if (m_hideIdentifiers) {
        lines.push_back(wxString(kHideIdentifiersKey) + " yes");
    }
    return lines;
}

bool Settings::Save(const wxString& path) const {
    wxString text;
    for (const wxString& line : Lines()) {
        text += line + "\r\n";
    }
    const wxScopedCharBuffer bytes = text.utf8_str();
    AtomicFileWriter file(path);
    // A failed write skips Commit, and either failure returns false.
    return file.Write(bytes.data(), bytes.length()) && file.Commit();
}

void Settings::SetPostLimit(PostLimit limit) {
    m_postLimit = limit;
    // Lines prefers the unread line to the limit, so keeping it would stop the new limit from
    // being saved.
    m_unreadPostLimitLine.reset();
}

wxString Settings::FormatPostLimit(PostLimit limit) {
    if (limit.InLines()) {
        return wxString::Format("%d lines", PostLimit::kLines);
    }
    return wxString::Format("%d characters", limit.CharacterCount());
}

std::optional<PostLimit> Settings::ParsePostLimit(const wxString& value) {
    const std::vector<wxString> words = WordsOf(value);
    if (words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<long> number = PlainNumber(words[0]);
    if (!number) {
        return std::nullopt;
    }
    if (words[1] == "lines") {
        return *number == PostLimit::kLines ? std::optional(PostLimit::Lines()) : std::nullopt;
    }
    if (words[1] == "characters") {
        return PostLimit::Characters(*number);
    }
    return std::nullopt;
}
