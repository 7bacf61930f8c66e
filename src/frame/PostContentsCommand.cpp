// File > Post Contents: the window that shows what went into the post, and
// where maps are left out of it or put back.
#include "PostContentsDialog.h"
#include "QuillaneFrame.h"

void QuillaneFrame::OnPostContents(wxCommandEvent& WXUNUSED(event)) {
    PostContentsDialog contents(this, m_aggregator, [this](const wxString& mapFile, bool chosen) {
        ChooseMap(mapFile, chosen);
    });
    contents.ShowModal();
}
