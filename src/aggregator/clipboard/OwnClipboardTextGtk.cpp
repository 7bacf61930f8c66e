#include "clipboard/OwnClipboardText.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>

namespace {

// GDK knows the clipboard's owner only when it is a window of this process.
bool OwnsTheClipboard() {
    return gdk_selection_owner_get(GDK_SELECTION_CLIPBOARD) != nullptr;
}

}  // namespace

OwnTextRelease TakeOwnTextOffClipboard() {
    if (!OwnsTheClipboard()) {
        return OwnTextRelease::kNoneThere;
    }
    // The toolkit's clipboard forgets its data and gives the ownership up;
    // where it cannot be opened, the ownership is given up through GTK.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    if (OwnsTheClipboard()) {
        gtk_selection_owner_set(nullptr, GDK_SELECTION_CLIPBOARD, GDK_CURRENT_TIME);
    }
    return OwnsTheClipboard() ? OwnTextRelease::kStillThere : OwnTextRelease::kTakenOff;
}
