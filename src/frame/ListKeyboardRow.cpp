#include "ListKeyboardRow.h"

#include <wx/listbox.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

void SelectRowForTheKeyboard(wxListBox& list, unsigned row) {
    list.SetSelection(static_cast<int>(row));
#ifdef __WXGTK__
    GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<gint>(row), -1);
    // On the first column, the check box's, which Space then toggles.
    gtk_tree_view_set_cursor(list.m_treeview, path, gtk_tree_view_get_column(list.m_treeview, 0),
                             FALSE);
    gtk_tree_path_free(path);
#endif
}
