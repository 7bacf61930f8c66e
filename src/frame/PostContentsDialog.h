#pragma once

#include <wx/dialog.h>

#include <functional>

#include "PostContents.h"

class CopyRun;
class wxCheckListBox;
class wxCommandEvent;
class wxKeyEvent;
class wxStaticText;

// File > Post Contents: what went into the post on the clipboard and in
// "ChannelMapsPost.txt". Above the list, the scan log's block; the list has
// a row for each map found, with its check box: unchecking it leaves the
// map out, and the window shows the post composed without it. Each row says
// the map's segment (or, for a divided map, its first and last), its lines
// and its length as the forum's limit counts it. Below the list, the total,
// what the post hides (no line when it hides nothing) and where the post was
// saved. The names are those the post shows, hidden as the post hides them,
// a map left out too. The list is the platform's own, which
// screen readers read row by row with each check box's state; Space toggles
// the selected row's; Escape closes the window.
class PostContentsDialog : public wxDialog {
  public:
    // Called when the user checks (true) or unchecks a map; the post has
    // been composed anew when it returns.
    using MapChoiceHandler = std::function<void(const wxString& mapFile, bool chosen)>;

    PostContentsDialog(wxWindow* parent, const CopyRun& post, MapChoiceHandler onMapChoice = {});

    // The texts the window shows for a block, the total and the saved file.
    static wxString BlockText(const ContentsBlock& block);
    static wxString TotalText(const PostContents& contents);
    static wxString SavedText(const PostContents& contents);

  private:
    void OnCheckToggled(wxCommandEvent& event);
    void OnListKey(wxKeyEvent& event);
    void Toggled(unsigned row);
    void ApplyChoice(unsigned row, bool chosen);
    void ShowContents();

    const CopyRun& m_post;
    MapChoiceHandler m_onMapChoice;
    PostContents m_contents;
    wxStaticText* m_scanLog = nullptr;
    wxCheckListBox* m_list = nullptr;
    wxStaticText* m_total = nullptr;
    wxStaticText* m_hidden = nullptr;
    wxStaticText* m_saved = nullptr;
};
