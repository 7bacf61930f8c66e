// The reader of the settings file: its first line, the folder; and all its
// lines, the further settings, which are read back as they were written.
#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include "FuzzSupport.h"
#include "settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    const wxString line = TextOf(data, size);
    std::vector<wxString> lines;
    wxStringTokenizer split(line, "\r\n", wxTOKEN_RET_EMPTY);
    while (split.HasMoreTokens()) {
        lines.push_back(split.GetNextToken());
    }
    const Settings settings = Settings::FromLines(lines);
    const Settings again = Settings::FromLines(settings.Lines());
    Require(again.GetPostLimit() == settings.GetPostLimit(), "the limit read back as written");
    Require(again.HidesIdentifiers() == settings.HidesIdentifiers(), "hiding read back");
    Require(again.HideWords() == settings.HideWords(), "the words to hide read back");
    Require(again.Lines() == settings.Lines(), "the lines written again alike");
    const auto folder = Settings::ParseFolderLine(line);
    if (!folder) {
        return 0;
    }
    if (!folder->empty()) {
        Require(folder->Last() == wxFILE_SEP_PATH, "a folder ends with the separator");
        Require(folder->find_first_of(" \t\r\n") != 0, "no blank in front");
        // What is written is read back as it was.
        Require(Settings::ParseFolderLine(Settings::FormatFolderLine(*folder)) == folder,
                "round trip");
    }
    return 0;
}
