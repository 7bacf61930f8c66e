#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include "folders/FileFailures.h"
#include "post/PostStyle.h"

// The tool's settings and the settings file "tovrisk.txt" that keeps them:
// where the file lives, its lines, reading and writing it. The log folder is
// on the first line, "LogDirectory: " and the folder (the one line that older
// copies read), then a line for each further setting that is not at its
// default, in the order limit, hiding, format: "PostLimit: 60000
// characters" say. Every line ends with CR LF; the file is UTF-8 without a
// byte-order mark.
class Settings {
  public:
    // The settings file's name, wherever it lives.
    static constexpr const char* kFileName = "tovrisk.txt";
    static constexpr const char* kLogDirectoryKey = "LogDirectory:";
    static constexpr const char* kPostLimitKey = "PostLimit:";
    static constexpr const char* kHideIdentifiersKey = "HideIdentifiers:";
    static constexpr const char* kPostFormatKey = "PostFormat:";

    // Where the settings file `fileName` lives: beside the executable for a
    // portable copy (the file is already there, or the folder is writable),
    // else, and always for an installed copy, in the user's configuration
    // folder ("tovrisk" in ~/.config on Linux, in the roaming application
    // data on Windows), which is made when missing.
    static wxString FilePath(const wxString& fileName);

    // The settings of the file's lines. Only the first line holds the folder;
    // the first PostLimit line the limit. A PostLimit line that cannot be
    // read means the default and is kept as it is, to be written again
    // until a limit is chosen. The first HideIdentifiers line says whether
    // the VIN's serial and the license plate are hidden: only "yes" means so.
    // The first PostFormat line the post's format: "markdown",
    // "markdown-indented" or "bbcode"; a value that cannot be read means
    // BBCode and is kept as it is, as an unread PostLimit line is.
    static Settings FromLines(const std::vector<wxString>& lines);
    // The settings of the file; one that is missing or unreadable has none.
    static Settings Load(const wxString& path);

    // The file's lines as written, each without its line end.
    std::vector<wxString> Lines() const;
    // Replaces the file as a whole with every setting; a failed write leaves
    // the previous file as it was and says why.
    FileWriteResult Save(const wxString& path) const;

    const std::optional<wxString>& LogFolder() const { return m_logFolder; }
    void SetLogFolder(const wxString& folder) { m_logFolder = folder; }

    // The post's style: its limit, its format and what it hides.
    const PostStyle& Style() const { return m_style; }

    PostLimit GetPostLimit() const { return m_style.limit; }
    void SetPostLimit(PostLimit limit);

    bool HidesIdentifiers() const { return m_style.hiding.identifiers; }
    void SetHideIdentifiers(bool hide) { m_style.hiding.identifiers = hide; }

    PostFormat GetPostFormat() const { return m_style.format; }
    void SetPostFormat(PostFormat format);

    // The PostFormat line's value, the format's key ("bbcode", "markdown",
    // "markdown-indented"); the command line's --format takes the same words.
    static wxString FormatPostFormat(PostFormat format);
    static std::optional<PostFormat> ParsePostFormat(const wxString& value);

    // The first line as written for the folder (without its line end).
    static wxString FormatFolderLine(const wxString& logFolder);
    // The folder of a first line whose first word is exactly the key: the
    // rest of the line after the key and the blanks that follow it, trailing
    // white space removed, with a separator appended when a non-empty folder
    // lacks one. No value when the line does not start with the key.
    static std::optional<wxString> ParseFolderLine(const wxString& firstLine);

    // The PostLimit line's value: "60000 characters", or "10000 lines".
    static wxString FormatPostLimit(PostLimit limit);
    // No value for anything but those two forms, within the limit's range.
    static std::optional<PostLimit> ParsePostLimit(const wxString& value);
    // A number written with digits alone, no sign, no more than 18 of them;
    // no value for anything else.
    static std::optional<long long> ParseNumber(const wxString& text);

  private:
    std::optional<wxString> m_logFolder;
    PostStyle m_style;
    std::optional<wxString> m_unreadPostLimitLine;
    std::optional<wxString> m_unreadPostFormatLine;
};
