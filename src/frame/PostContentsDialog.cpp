#include "PostContentsDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "AccessibleName.h"
#include "CopyRun.h"
#include "CountTexts.h"
#include "HidingTexts.h"

wxString PostContentsDialog::BlockText(const ContentsBlock& block) {
    if (block.leftOut) {
        return wxString::Format(_("%s: left out"), block.name);
    }
    const wxString lines = LinesText(block.lines);
    const wxString characters = CharactersText(static_cast<int>(block.length));
    if (block.Divided()) {
        return wxString::Format(_("%s: segments %d to %d, %s, %s"), block.name,
                                static_cast<int>(block.firstSegment + 1),
                                static_cast<int>(block.lastSegment + 1), lines, characters);
    }
    return wxString::Format(_("%s: segment %d, %s, %s"), block.name,
                            static_cast<int>(block.firstSegment + 1), lines, characters);
}

wxString PostContentsDialog::TotalText(const PostContents& contents) {
    return wxString::Format(_("Total: %s, %s, %s"), SegmentsText(contents.segments),
                            LinesText(contents.lines),
                            CharactersText(static_cast<int>(contents.length)));
}

wxString PostContentsDialog::SavedText(const PostContents& contents) {
    return wxString::Format(contents.saved ? _("Saved as %s") : _("Not saved as %s"),
                            contents.postFilePath);
}

PostContentsDialog::PostContentsDialog(wxWindow* parent, const CopyRun& post,
                                       MapChoiceHandler onMapChoice)
    : wxDialog(parent, wxID_ANY, _("Post Contents"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "PostContentsDialog"),
      m_post(post),
      m_onMapChoice(std::move(onMapChoice)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_scanLog = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 "PostContentsScanLog");
    m_list = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxLB_SINGLE | wxLB_HSCROLL, wxDefaultValidator, "PostContentsList");
    m_total = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "PostContentsTotal");
    m_hidden = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                "PostContentsHidden");
    m_saved = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "PostContentsSaved");
    ShowContents();
    // As wide as its widest row, up to a wide screen's share; a longer row
    // scrolls.
    int widest = 0;
    for (const ContentsBlock& map : m_contents.maps) {
        widest = std::max(widest, m_list->GetTextExtent(BlockText(map)).x);
    }
    m_list->SetMinSize(wxSize(std::min(widest + FromDIP(72), FromDIP(900)), FromDIP(240)));
    SetAccessibleName(*m_list, _("Blocks of the post"));
    column->Add(m_scanLog, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    column->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL));
    column->Add(m_total, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    column->Add(m_hidden, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    column->Add(m_saved, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_CLOSE));
    buttons->Realize();
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL));
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    SetSizerAndFit(column);
    if (m_list->GetCount() > 0) {
        m_list->SetSelection(0);
    }
    m_list->SetFocus();
    m_list->Bind(wxEVT_CHECKLISTBOX, &PostContentsDialog::OnCheckToggled, this);
    m_list->Bind(wxEVT_KEY_DOWN, &PostContentsDialog::OnListKey, this);
}

void PostContentsDialog::OnCheckToggled(wxCommandEvent& event) {
    Toggled(static_cast<unsigned>(event.GetInt()));
}

// Space toggles the selected row's check box, the same on every platform:
// GTK's own list would toggle the row of its keyboard cursor, which it has
// none of until an arrow key moved it, so that Space on the first row,
// selected as the window opens, would do nothing.
void PostContentsDialog::OnListKey(wxKeyEvent& event) {
    const int row = m_list->GetSelection();
    if (event.GetKeyCode() != WXK_SPACE || event.HasAnyModifiers() || row == wxNOT_FOUND) {
        event.Skip();
        return;
    }
    const auto selected = static_cast<unsigned>(row);
    m_list->Check(selected, !m_list->IsChecked(selected));
    Toggled(selected);
}

// Every row is a map whose check box the user may change; without a handler
// (nothing can be composed) it snaps back. The post is composed once the
// toolkit has finished with the click or key.
void PostContentsDialog::Toggled(unsigned row) {
    if (row >= m_contents.maps.size()) {
        return;
    }
    if (!m_onMapChoice) {
        m_list->Check(row, !m_contents.maps[row].leftOut);
        return;
    }
    const bool chosen = m_list->IsChecked(row);
    CallAfter([this, row, chosen] { ApplyChoice(row, chosen); });
}

void PostContentsDialog::ApplyChoice(unsigned row, bool chosen) {
    if (row >= m_contents.maps.size() || m_contents.maps[row].leftOut != chosen) {
        return;
    }
    m_onMapChoice(m_contents.maps[row].mapFile, chosen);
    ShowContents();
    m_list->SetSelection(static_cast<int>(row));
    NotifyRowStateChanged(*m_list, row);
}

// The post as it now is. Rows are changed in place, and only those after
// the last one kept are removed or added: the row the user is on keeps its
// place, and the keyboard's with it.
void PostContentsDialog::ShowContents() {
    m_contents = m_post.Contents();
    m_scanLog->SetLabel(BlockText(m_contents.scanLog));
    const auto shown = m_list->GetCount();
    const auto wanted = static_cast<unsigned>(m_contents.maps.size());
    for (unsigned n = shown; n-- > wanted;) {
        m_list->Delete(n);
    }
    for (unsigned n = 0; n < wanted; ++n) {
        const wxString text = BlockText(m_contents.maps[n]);
        if (n >= shown) {
            m_list->Append(text);
        } else if (m_list->GetString(n) != text) {
            m_list->SetString(n, text);
        }
        const bool checked = !m_contents.maps[n].leftOut;
        if (m_list->IsChecked(n) != checked) {
            m_list->Check(n, checked);
        }
    }
    m_total->SetLabel(TotalText(m_contents));
    const wxString hidden = HiddenLineText(m_contents.hidden);
    m_hidden->SetLabel(hidden);
    m_hidden->Show(!hidden.empty());
    m_saved->SetLabel(SavedText(m_contents));
    if (GetSizer() != nullptr) {
        Layout();
    }
}
