#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <string>
#include <utility>

#include "clipboard/ClipboardTransfer.h"

#include "CopyRun.h"

namespace {

// A segment on the clipboard, kept as the post's own bytes (UTF-8, CR LF).
// A program that asks for the text gets it made straight from those bytes,
// in the form the system hands over: UTF-8 with line feeds on GTK, UTF-16
// with CR LF on Windows. No toolkit string of the whole segment is made on
// the way, so a paste of a long segment neither fills memory with wide
// characters nor converts the text twice (the toolkit's own object makes
// the string once for the size and once more for the data).
class SegmentTextObject : public wxTextDataObject {
  public:
    explicit SegmentTextObject(std::string bytes) : m_bytes(std::move(bytes)) {}

    size_t GetTextLength() const override { return GetText().length() + 1; }
    wxString GetText() const override {
        return CopyRun::TextOfPostBytes(m_bytes.data(), m_bytes.size());
    }
    void SetText(const wxString& text) override { m_bytes = text.utf8_string(); }

#if defined(__WXGTK__)
    using wxTextDataObject::GetDataHere;
    using wxTextDataObject::GetDataSize;

    size_t GetDataSize(const wxDataFormat& format) const override {
        if (format != wxDF_UNICODETEXT) {
            return wxTextDataObject::GetDataSize(format);
        }
        return m_bytes.size() -
               static_cast<size_t>(std::count(m_bytes.begin(), m_bytes.end(), '\r'));
    }
    // The UTF-8 bytes without their CRs: every CR of the post is the one of
    // a CR LF, so what is left ends each line with a line feed.
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override {
        if (format != wxDF_UNICODETEXT) {
            return wxTextDataObject::GetDataHere(format, buffer);
        }
        if (buffer == nullptr) {
            return false;
        }
        std::remove_copy(m_bytes.begin(), m_bytes.end(), static_cast<char*>(buffer), '\r');
        return true;
    }
#elif defined(__WINDOWS__)
    using wxTextDataObject::GetDataHere;
    using wxTextDataObject::GetDataSize;

    // The post's CR LF line ends are already the ones Windows pastes.
    size_t GetDataSize() const override {
        const size_t length = WideLength();
        return length == wxCONV_FAILED ? wxTextDataObject::GetDataSize()
                                       : (length + 1) * sizeof(wchar_t);
    }
    bool GetDataHere(void* buffer) const override {
        const size_t length = WideLength();
        if (buffer == nullptr || length == wxCONV_FAILED) {
            return wxTextDataObject::GetDataHere(buffer);
        }
        auto* const wide = static_cast<wchar_t*>(buffer);
        if (length > 0) {
            wxConvUTF8.ToWChar(wide, length, m_bytes.data(), m_bytes.size());
        }
        wide[length] = L'\0';
        return true;
    }
#endif

  private:
#if defined(__WINDOWS__)
    // The UTF-16 units of the bytes, without a NUL.
    size_t WideLength() const {
        return m_bytes.empty() ? 0 : wxConvUTF8.ToWChar(nullptr, 0, m_bytes.data(), m_bytes.size());
    }
#endif

    std::string m_bytes;
};

}  // namespace

bool PutPostTextOnClipboard(std::string bytes) {
    if (!wxTheClipboard->Open()) {
        return false;
    }
    // The clipboard takes ownership of the data object. On Windows opening
    // always succeeds and a clipboard held by another program shows only
    // here, when the data cannot be set.
#ifdef __WXGTK__
    // GTK's AddData clears the old data itself, as SetData does before
    // calling it: each asks the X server who owns the clipboard, and once is
    // enough.
    const bool copied = wxTheClipboard->AddData(new SegmentTextObject(std::move(bytes)));
#else
    const bool copied = wxTheClipboard->SetData(new SegmentTextObject(std::move(bytes)));
#endif
    wxTheClipboard->Close();
    return copied;
}
