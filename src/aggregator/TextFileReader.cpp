#include "TextFileReader.h"

#include <wx/convauto.h>
#include <wx/filefn.h>

bool OpenTextFileForReading(wxTextFile& file, const wxString& path) {
    if (file.IsOpened()) {
        file.Close();
    }
    // Only plain files are opened: opening a FIFO named like a map would block
    // until some other program writes to it.
    if (path.empty() || !wxFileExists(path)) {
        return false;
    }
    return file.Open(path, wxConvAuto());
}
