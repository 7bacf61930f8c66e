// The reader of the settings file's first line.
#include <wx/filefn.h>

#include "FuzzSupport.h"
#include "SettingsLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InitialiseToolkitOnce();
    const wxString line = TextOf(data, size);
    const auto folder = SettingsLine::ParseFolder(line);
    if (!folder) {
        return 0;
    }
    if (!folder->empty()) {
        Require(folder->Last() == wxFILE_SEP_PATH, "a folder ends with the separator");
        Require(folder->find_first_of(" \t\r\n") != 0, "no blank in front");
        // What is written is read back as it was.
        Require(SettingsLine::ParseFolder(SettingsLine::Format(*folder)) == folder, "round trip");
    }
    return 0;
}
