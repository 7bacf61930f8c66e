#include "AccessibleName.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#if wxUSE_ACCESSIBILITY
#include <wx/access.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#endif

namespace {

#if wxUSE_ACCESSIBILITY
// Answers the name, and for a list box its rows, as list items (not every
// system's own object of a list box gives them); everything else comes from
// the system's own accessible object of the control.
class NamedAccessible : public wxAccessible {
  public:
    NamedAccessible(wxWindow* window, const wxString& name) : wxAccessible(window), m_name(name) {}

    void Rename(const wxString& name) { m_name = name; }

    wxAccStatus GetName(int childId, wxString* name) override {
        if (childId == wxACC_SELF) {
            *name = m_name;
            return wxACC_OK;
        }
        if (const wxListBox* list = List(); list != nullptr && IsRow(*list, childId)) {
            *name = list->GetString(static_cast<unsigned>(childId - 1));
            return wxACC_OK;
        }
        return wxACC_NOT_IMPLEMENTED;
    }

    wxAccStatus GetChildCount(int* count) override {
        if (const wxListBox* list = List()) {
            *count = static_cast<int>(list->GetCount());
            return wxACC_OK;
        }
        return wxACC_NOT_IMPLEMENTED;
    }

    wxAccStatus GetRole(int childId, wxAccRole* role) override {
        if (const wxListBox* list = List(); list != nullptr && IsRow(*list, childId)) {
            *role = wxROLE_SYSTEM_LISTITEM;
            return wxACC_OK;
        }
        return wxACC_NOT_IMPLEMENTED;
    }

    // A row is a list item that can be selected; a check list's row says
    // whether it is checked.
    wxAccStatus GetState(int childId, long* state) override {
        const wxListBox* list = List();
        if (list == nullptr || !IsRow(*list, childId)) {
            return wxACC_NOT_IMPLEMENTED;
        }
        const auto row = static_cast<unsigned>(childId - 1);
        long flags = wxACC_STATE_SYSTEM_SELECTABLE | wxACC_STATE_SYSTEM_FOCUSABLE;
        if (list->IsSelected(static_cast<int>(row))) {
            flags |= wxACC_STATE_SYSTEM_SELECTED;
            if (list->HasFocus()) {
                flags |= wxACC_STATE_SYSTEM_FOCUSED;
            }
        }
        if (const auto* checks = dynamic_cast<const wxCheckListBox*>(list);
            checks != nullptr && checks->IsChecked(row)) {
            flags |= wxACC_STATE_SYSTEM_CHECKED;
        }
        *state = flags;
        return wxACC_OK;
    }

  private:
    wxListBox* List() { return dynamic_cast<wxListBox*>(GetWindow()); }
    static bool IsRow(const wxListBox& list, int childId) {
        return childId > 0 && static_cast<unsigned>(childId) <= list.GetCount();
    }

    wxString m_name;
};
#endif

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name) {
#if defined(__WXGTK__)
    GtkWidget* widget = control.GetHandle();
    atk_object_set_name(gtk_widget_get_accessible(widget), name.utf8_str());
    // A list lies in a scrolled window of its own: the list itself, which
    // takes the focus, is named too.
    if (GTK_IS_SCROLLED_WINDOW(widget)) {
        if (GtkWidget* inner = gtk_bin_get_child(GTK_BIN(widget))) {
            atk_object_set_name(gtk_widget_get_accessible(inner), name.utf8_str());
        }
    }
#elif wxUSE_ACCESSIBILITY
    // A screen reader may hold the accessible object: rename it in place.
    if (auto* named = dynamic_cast<NamedAccessible*>(control.GetAccessible())) {
        named->Rename(name);
        return;
    }
    // The window owns its accessible object.
    control.SetAccessible(new NamedAccessible(&control, name));
#else
    (void)control;
    (void)name;
#endif
}

void MarkAsStatusBar(wxWindow& statusBar) {
#ifdef __WXGTK__
    atk_object_set_role(gtk_widget_get_accessible(statusBar.GetHandle()), ATK_ROLE_STATUSBAR);
#else
    // The native status bar says what it is.
    (void)statusBar;
#endif
}

void NotifyRowStateChanged(wxWindow& list, unsigned row) {
#if !defined(__WXGTK__) && wxUSE_ACCESSIBILITY
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_STATECHANGE, &list, wxOBJID_CLIENT,
                              static_cast<int>(row) + 1);
#else
    (void)list;
    (void)row;
#endif
}
