// File > Post Contents: the window that shows what went into the post.
#include "PostContentsDialog.h"
#include "QuillaneFrame.h"

void QuillaneFrame::OnPostContents(wxCommandEvent& WXUNUSED(event)) {
    PostContentsDialog contents(this, m_aggregator);
    contents.ShowModal();
}
