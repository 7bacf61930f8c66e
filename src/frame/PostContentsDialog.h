#pragma once

#include <wx/dialog.h>

#include <vector>

class FileAggregator2;
class wxListBox;

// File > Post Contents: what went into the post on the clipboard and in
// "ChannelMapsPost.txt": every block in the post's order (the scan log, each
// map file, each part of a divided one) with its segment, its lines and its
// length as the forum's limit counts it, a total, and where the post was
// saved. Read-only; a list of the platform's own, which screen readers read
// row by row; Escape closes it.
class PostContentsDialog : public wxDialog {
  public:
    PostContentsDialog(wxWindow* parent, const FileAggregator2& post);

    // The rows as the list shows them, the total last.
    static std::vector<wxString> RowsOf(const FileAggregator2& post);
    // The line that says where the post was saved.
    static wxString SavedLineOf(const FileAggregator2& post);
};
