#include "PostContentsDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "AccessibleName.h"
#include "CountTexts.h"
#include "FileAggregator2.h"

std::vector<wxString> PostContentsDialog::RowsOf(const FileAggregator2& post) {
    std::vector<wxString> rows;
    int lines = 0;
    size_t length = 0;
    for (size_t n = 0; n < post.m_blocks.size(); ++n) {
        const PostPiece& block = post.m_blocks[n];
        const size_t blockLength = post.BlockLength(n);
        rows.push_back(wxString::Format(_("%s: segment %d, %s, %s"), post.BlockName(n),
                                        static_cast<int>(block.segment + 1), LinesText(block.lines),
                                        CharactersText(static_cast<int>(blockLength))));
        lines += block.lines;
        length += blockLength;
    }
    rows.push_back(wxString::Format(_("Total: %s, %s, %s"),
                                    SegmentsText(static_cast<int>(post.m_segments.size())),
                                    LinesText(lines), CharactersText(static_cast<int>(length))));
    return rows;
}

wxString PostContentsDialog::SavedLineOf(const FileAggregator2& post) {
    return wxString::Format(post.IsPostFileSaved() ? _("Saved as %s") : _("Not saved as %s"),
                            post.PostFilePath());
}

PostContentsDialog::PostContentsDialog(wxWindow* parent, const FileAggregator2& post)
    : wxDialog(parent, wxID_ANY, _("Post Contents"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "PostContentsDialog") {
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxArrayString rows;
    for (const wxString& row : RowsOf(post)) {
        rows.Add(row);
    }
    auto* list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, rows,
                               wxLB_SINGLE | wxLB_HSCROLL, wxDefaultValidator, "PostContentsList");
    // As wide as its widest row, up to a wide screen's share; a longer row
    // scrolls.
    int widest = 0;
    for (const wxString& row : rows) {
        widest = std::max(widest, list->GetTextExtent(row).x);
    }
    list->SetMinSize(wxSize(std::min(widest + FromDIP(48), FromDIP(900)), FromDIP(240)));
    SetAccessibleName(*list, _("Blocks of the post"));
    column->Add(list, wxSizerFlags(1).Expand().Border(wxALL));
    column->Add(new wxStaticText(this, wxID_ANY, SavedLineOf(post), wxDefaultPosition,
                                 wxDefaultSize, 0, "PostContentsSaved"),
                wxSizerFlags().Border(wxLEFT | wxRIGHT));
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_CLOSE));
    buttons->Realize();
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL));
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    SetSizerAndFit(column);
    if (!rows.IsEmpty()) {
        list->SetSelection(0);
    }
    list->SetFocus();
}
