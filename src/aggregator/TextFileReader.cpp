#include "TextFileReader.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/filename.h>

bool OpenTextFileForReading(wxTextFile& file, const wxString& path) {
    if (file.IsOpened()) {
        file.Close();
    }
    return IsReadablePlainFile(path) && file.Open(path, wxConvAuto());
}

bool IsReadablePlainFile(const wxString& path) {
    return !path.empty() && wxFileExists(path);
}

bool IsSomethingOtherThanAFile(const wxString& path) {
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY) && !wxFileExists(path);
}
