#include "PostContentsDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "AccessibleName.h"
#include "CountTexts.h"
#include "FileAggregator2.h"

namespace {

wxString BlockRowText(const FileAggregator2& post, size_t piece) {
    const PostPiece& block = post.m_blocks[piece];
    return wxString::Format(_("%s: segment %d, %s, %s"), post.BlockName(piece),
                            static_cast<int>(block.segment + 1), LinesText(block.lines),
                            CharactersText(static_cast<int>(post.BlockLength(piece))));
}

}  // namespace

// The scan log's rows, then each map found: its block and parts where it is
// in the post, one row where it is left out; the total last. The blocks
// after the scan log's are the maps that the choice keeps, in their order.
std::vector<PostContentsRow> PostContentsDialog::RowsOf(const FileAggregator2& post) {
    std::vector<PostContentsRow> rows;
    int lines = 0;
    size_t length = 0;
    size_t piece = 0;
    const auto addRowsOfBlock = [&](size_t block, const wxString& mapFile) {
        for (; piece < post.m_blocks.size() && post.m_blocks[piece].block == block; ++piece) {
            const bool first = !post.m_blocks[piece].continued;
            rows.push_back({BlockRowText(post, piece), first ? mapFile : wxString(), true});
            lines += post.m_blocks[piece].lines;
            length += post.BlockLength(piece);
        }
    };
    addRowsOfBlock(0, wxString());
    size_t block = 1;
    for (const wxString& mapFile : post.PostMapFiles()) {
        if (post.m_mapChoice.IsLeftOut(mapFile)) {
            rows.push_back(
                {wxString::Format(_("%s: left out"), FileAggregator2::ExtractFileName(mapFile)),
                 mapFile, false});
        } else {
            addRowsOfBlock(block++, mapFile);
        }
    }
    // Blocks of a post composed without a search (none in the program).
    while (piece < post.m_blocks.size()) {
        addRowsOfBlock(post.m_blocks[piece].block, wxString());
    }
    rows.push_back({wxString::Format(_("Total: %s, %s, %s"),
                                     SegmentsText(static_cast<int>(post.m_segments.size())),
                                     LinesText(lines), CharactersText(static_cast<int>(length))),
                    wxString(), false});
    return rows;
}

wxString PostContentsDialog::SavedLineOf(const FileAggregator2& post) {
    return wxString::Format(post.IsPostFileSaved() ? _("Saved as %s") : _("Not saved as %s"),
                            post.PostFilePath());
}

PostContentsDialog::PostContentsDialog(wxWindow* parent, const FileAggregator2& post,
                                       MapChoiceHandler onMapChoice)
    : wxDialog(parent, wxID_ANY, _("Post Contents"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "PostContentsDialog"),
      m_post(post),
      m_onMapChoice(std::move(onMapChoice)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_list = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxLB_SINGLE | wxLB_HSCROLL, wxDefaultValidator, "PostContentsList");
    m_saved = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "PostContentsSaved");
    ShowRows();
    // As wide as its widest row, up to a wide screen's share; a longer row
    // scrolls.
    int widest = 0;
    for (const PostContentsRow& row : m_rows) {
        widest = std::max(widest, m_list->GetTextExtent(row.text).x);
    }
    m_list->SetMinSize(wxSize(std::min(widest + FromDIP(72), FromDIP(900)), FromDIP(240)));
    SetAccessibleName(*m_list, _("Blocks of the post"));
    column->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL));
    column->Add(m_saved, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_CLOSE));
    buttons->Realize();
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL));
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    SetSizerAndFit(column);
    m_list->SetSelection(0);
    m_list->SetFocus();
    m_list->Bind(wxEVT_CHECKLISTBOX, &PostContentsDialog::OnCheckToggled, this);
}

// Only a map's own check box can change; any other snaps back. The post is
// composed once the toolkit has finished with the click or key.
void PostContentsDialog::OnCheckToggled(wxCommandEvent& event) {
    const auto row = static_cast<unsigned>(event.GetInt());
    if (row >= m_rows.size()) {
        return;
    }
    if (m_rows[row].mapFile.empty() || !m_onMapChoice) {
        m_list->Check(row, m_rows[row].checked);
        return;
    }
    const bool chosen = m_list->IsChecked(row);
    CallAfter([this, row, chosen] { ApplyChoice(row, chosen); });
}

void PostContentsDialog::ApplyChoice(unsigned row, bool chosen) {
    if (row >= m_rows.size() || m_rows[row].mapFile.empty() || m_rows[row].checked == chosen) {
        return;
    }
    m_onMapChoice(m_rows[row].mapFile, chosen);
    ShowRows();
    m_list->SetSelection(static_cast<int>(row));
    NotifyRowStateChanged(*m_list, row);
}

// The rows of the post as it now is. Rows are changed in place, and only
// those after the last one kept are removed or added: the row the user is on
// keeps its place, and the keyboard's with it.
void PostContentsDialog::ShowRows() {
    m_rows = RowsOf(m_post);
    const auto shown = m_list->GetCount();
    const auto wanted = static_cast<unsigned>(m_rows.size());
    for (unsigned n = shown; n-- > wanted;) {
        m_list->Delete(n);
    }
    for (unsigned n = 0; n < wanted; ++n) {
        if (n >= shown) {
            m_list->Append(m_rows[n].text);
        } else if (m_list->GetString(n) != m_rows[n].text) {
            m_list->SetString(n, m_rows[n].text);
        }
        if (m_list->IsChecked(n) != m_rows[n].checked) {
            m_list->Check(n, m_rows[n].checked);
        }
    }
    m_saved->SetLabel(SavedLineOf(m_post));
    if (GetSizer() != nullptr) {
        Layout();
    }
}
