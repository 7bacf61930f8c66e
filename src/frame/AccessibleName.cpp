#include "AccessibleName.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#if wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

namespace {

#if wxUSE_ACCESSIBILITY
// Answers only the name; everything else comes from the system's own
// accessible object of the control.
class NamedAccessible : public wxAccessible {
  public:
    NamedAccessible(wxWindow* window, const wxString& name) : wxAccessible(window), m_name(name) {}

    void Rename(const wxString& name) { m_name = name; }

    wxAccStatus GetName(int childId, wxString* name) override {
        if (childId != wxACC_SELF) {
            return wxACC_NOT_IMPLEMENTED;
        }
        *name = m_name;
        return wxACC_OK;
    }

  private:
    wxString m_name;
};
#endif

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name) {
#if defined(__WXGTK__)
    atk_object_set_name(gtk_widget_get_accessible(control.GetHandle()), name.utf8_str());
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
