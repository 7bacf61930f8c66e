#include "text/TextFileReader.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "text/AnsiCodePage.h"

namespace {

// Only a plain file (or a link to one) is opened for reading: opening a FIFO
// named like a map would block until some other program writes to it, and
// the toolkit asserts on an empty path.
bool IsReadablePlainFile(const wxString& path) {
    return !path.empty() && wxFileExists(path);
}

}  // namespace

bool OpenTextFileForReading(wxTextFile& file, const wxString& path) {
    if (file.IsOpened()) {
        file.Close();
    }
    if (!IsReadablePlainFile(path)) {
        return false;
    }
    // A byte that the code page leaves undefined fails the conversion, quietly;
    // the last try takes every byte and reports any real fault.
    const auto encodings = AnsiCodePage::FallbackEncodings();
    for (std::size_t n = 0; n + 1 < encodings.size(); ++n) {
        const wxLogNull quiet;
        if (file.Open(path, wxConvAuto(encodings[n]))) {
            return true;
        }
    }
    return file.Open(path, wxConvAuto(encodings.back()));
}

bool IsSomethingOtherThanAFile(const wxString& path) {
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY) && !wxFileExists(path);
}
