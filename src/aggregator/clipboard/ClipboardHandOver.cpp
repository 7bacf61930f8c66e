#include "clipboard/ClipboardHandOver.h"

#include <wx/clipbrd.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/dataobj.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#endif

void PrepareClipboardForFirstCopy() {
    // The toolkit makes its clipboard object at its first use.
    static_cast<void>(wxTheClipboard);
#if defined(__WXGTK__) && defined(GDK_WINDOWING_X11)
    // The X server's number for the clipboard's name is asked for, with a
    // round trip, the first time the clipboard is used; asked now, the
    // first copy does not wait for it.
    GdkDisplay* display = gdk_display_get_default();
    if (display != nullptr && GDK_IS_X11_DISPLAY(display)) {
        static_cast<void>(gdk_x11_atom_to_xatom_for_display(display, GDK_SELECTION_CLIPBOARD));
    }
#endif
}

#ifdef __WXGTK__

namespace {

// The toolkit offers the clipboard through a window of its own, which the
// clipboard manager cannot ask to store the text; GTK's clipboard object can.
// So the text moves to that object first, then the manager is asked to keep it.
void StoreWithClipboardManager(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, utf8.data(), static_cast<gint>(utf8.length()));
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    gtk_clipboard_store(clipboard);
}

}  // namespace

void HandClipboardOverAtExit() {
    // GDK knows the owner only when it is a window of this process.
    if (gdk_selection_owner_get(GDK_SELECTION_CLIPBOARD) == nullptr) {
        return;
    }
    wxTextDataObject data;
    if (!wxTheClipboard->Open()) {
        return;
    }
    const bool read =
        wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (read) {
        StoreWithClipboardManager(data.GetText());
    }
}

#else

void HandClipboardOverAtExit() {
    // Flushes only text this program put there.
    wxTheClipboard->Flush();
}

#endif
