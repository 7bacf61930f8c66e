/*
 * Fetches text between Open and Close; a failed Open yields a marker, distinct from the empty "no
 * text".
 */
#include "ClipboardReader.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

wxString ReadClipboardText() {
    wxTextDataObject data;
    if (!wxTheClipboard->Open()) {
        return "<clipboard could not be opened>";
    }
    const bool hasText = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return hasText ? data.GetText() : wxString();
}
