#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <string>
#include <utility>

#include "FileAggregator2.h"

namespace {

// A segment on the clipboard, kept as the post's own bytes (UTF-8, CR LF):
// the toolkit string, with line feeds, is made only when a program asks for
// the text (a paste, or the flush at exit), so that a copy neither fills
// fresh memory with wide characters nor rewrites the lines.
class SegmentTextObject : public wxTextDataObject {
  public:
    explicit SegmentTextObject(std::string bytes) : m_bytes(std::move(bytes)) {}

    size_t GetTextLength() const override { return GetText().length() + 1; }
    wxString GetText() const override {
        return FileAggregator2::TextOfPostBytes(m_bytes.data(), m_bytes.size());
    }
    void SetText(const wxString& text) override { m_bytes = text.utf8_string(); }

  private:
    std::string m_bytes;
};

}  // namespace

int FileAggregator2::CopySegment(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_segments.size()) {
        return 0;
    }
    if (!wxTheClipboard->Open()) {
        return kClipboardUnavailable;
    }
    // The clipboard takes ownership of the data object. On Windows opening
    // always succeeds and a clipboard held by another program shows only
    // here, when the data cannot be set.
    const bool copied =
        wxTheClipboard->SetData(new SegmentTextObject(SegmentBytes(static_cast<size_t>(index))));
    wxTheClipboard->Close();
    return copied ? m_segmentLineCounts[static_cast<size_t>(index)] : kClipboardUnavailable;
}
