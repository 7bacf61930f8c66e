#include "clipboard/OwnClipboardText.h"

#include <wx/clipbrd.h>

#include <windows.h>

namespace {

// The clipboard's owner is the window that last emptied it to put data
// there: the toolkit's own (OLE's) window when Tovrisk copied last.
bool OwnsTheClipboard() {
    const HWND owner = ::GetClipboardOwner();
    if (owner == nullptr) {
        return false;
    }
    DWORD process = 0;
    ::GetWindowThreadProcessId(owner, &process);
    return process == ::GetCurrentProcessId();
}

}  // namespace

OwnTextRelease TakeOwnTextOffClipboard() {
    if (!OwnsTheClipboard() || !::IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        return OwnTextRelease::kNoneThere;
    }
    // The toolkit takes its data object off the clipboard; what is still
    // there of this process is emptied through the system.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    if (OwnsTheClipboard() && ::IsClipboardFormatAvailable(CF_UNICODETEXT) &&
        ::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    return OwnsTheClipboard() && ::IsClipboardFormatAvailable(CF_UNICODETEXT)
               ? OwnTextRelease::kStillThere
               : OwnTextRelease::kTakenOff;
}
