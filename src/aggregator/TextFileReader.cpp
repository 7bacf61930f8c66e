#include "TextFileReader.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "AnsiCodePage.h"

bool OpenTextFileForReading(wxTextFile& file, const wxString& path) {
    if (file.IsOpened()) {
        file.Close();
    }
    if (!IsReadablePlainFile(path)) {
        return false;
    }
    {
        // A byte that the code page leaves undefined fails the conversion;
        // the second try takes every byte and reports any real fault.
        const wxLogNull quiet;
        if (file.Open(path, wxConvAuto(AnsiCodePage::OfThisUserAsEncoding()))) {
            return true;
        }
    }
    return file.Open(path, wxConvAuto(wxFONTENCODING_ISO8859_1));
}

bool IsReadablePlainFile(const wxString& path) {
    return !path.empty() && wxFileExists(path);
}

bool IsSomethingOtherThanAFile(const wxString& path) {
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY) && !wxFileExists(path);
}
