/*
 * Judges a drop by its first path alone; a refused drop returns false before the picker is
 * touched.
 */
#include "LogFileDropTarget.h"

#include <wx/filefn.h>
#include <wx/filepicker.h>

#include "LogFileField.h"

bool LogFileDropTarget::OnDropFiles(wxCoord WXUNUSED(x), wxCoord WXUNUSED(y),
                                    const wxArrayString& files) {
    if (files.empty() || !wxFileExists(files[0])) {
        return false;
    }
    PutLogFileInto(m_picker, files[0]);
    return true;
}
