#pragma once

#include <wx/dialog.h>

#include <functional>
#include <vector>

class FileAggregator2;
class wxCheckListBox;
class wxCommandEvent;
class wxStaticText;

// A row of Post Contents: its text, and where it carries a map's check box,
// that map (the first row of a map; a left-out map's only row).
struct PostContentsRow {
    wxString text;
    wxString mapFile;
    bool checked = false;
};

// File > Post Contents: what went into the post on the clipboard and in
// "ChannelMapsPost.txt": every block in the post's order (the scan log, each
// map file, each part of a divided one) with its segment, its lines and its
// length as the forum's limit counts it, a total, and where the post was
// saved. Each map's row has a check box: unchecking it leaves the map out,
// and the rows show the post composed without it. A list of the platform's
// own, which screen readers read row by row with each check box's state;
// Space toggles the selected row's; Escape closes the window.
class PostContentsDialog : public wxDialog {
  public:
    // Called when the user checks (true) or unchecks a map; the post has
    // been composed anew when it returns.
    using MapChoiceHandler = std::function<void(const wxString& mapFile, bool chosen)>;

    PostContentsDialog(wxWindow* parent, const FileAggregator2& post,
                       MapChoiceHandler onMapChoice = {});

    // The rows as the list shows them, the total last.
    static std::vector<PostContentsRow> RowsOf(const FileAggregator2& post);
    // The line that says where the post was saved.
    static wxString SavedLineOf(const FileAggregator2& post);

  private:
    void OnCheckToggled(wxCommandEvent& event);
    void ApplyChoice(unsigned row, bool chosen);
    void ShowRows();

    const FileAggregator2& m_post;
    MapChoiceHandler m_onMapChoice;
    std::vector<PostContentsRow> m_rows;
    wxCheckListBox* m_list = nullptr;
    wxStaticText* m_saved = nullptr;
};
