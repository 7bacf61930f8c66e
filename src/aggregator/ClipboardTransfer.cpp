#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <string>
#include <utility>

#include "FileAggregator2.h"

namespace {

// A segment on the clipboard, kept as its UTF-8 lines: the toolkit string
// is made only when a program asks for the text (a paste, or the flush at
// exit), so that a copy does not fill fresh memory with wide characters.
class SegmentTextObject : public wxTextDataObject {
  public:
    explicit SegmentTextObject(std::string lines) : m_lines(std::move(lines)) {}

    size_t GetTextLength() const override { return GetText().length() + 1; }
    wxString GetText() const override {
        return wxString::FromUTF8Unchecked(m_lines.data(), m_lines.size());
    }
    void SetText(const wxString& text) override { m_lines = text.utf8_string(); }

  private:
    std::string m_lines;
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
        wxTheClipboard->SetData(new SegmentTextObject(SegmentLines(static_cast<size_t>(index))));
    wxTheClipboard->Close();
    return copied ? m_segmentLineCounts[static_cast<size_t>(index)] : kClipboardUnavailable;
}
