#include "ClipboardTesting.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/debug.h>

#ifdef __WINDOWS__
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

wxString ReadClipboardText() {
    wxTextDataObject data;
    if (!wxTheClipboard->Open()) {
        return "<clipboard could not be opened>";
    }
    const bool hasText = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return hasText ? data.GetText() : wxString();
}

#ifdef __WINDOWS__

// Another thread opens the Windows clipboard and keeps it open: any other
// window's attempt to open it fails meanwhile.
struct ClipboardHeldElsewhere::Holder {
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    bool release = false;
    std::thread thread;

    Holder() {
        thread = std::thread([this] {
            const bool ok = ::OpenClipboard(nullptr) != 0;
            std::unique_lock<std::mutex> lock(mutex);
            opened = true;
            changed.notify_all();
            changed.wait(lock, [this] { return release; });
            if (ok) {
                ::CloseClipboard();
            }
        });
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return opened; });
    }
    ~Holder() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        changed.notify_all();
        thread.join();
    }
};

#else

// GTK has no clipboard that another program can lock; the toolkit's own
// clipboard object, left open, makes a further Open fail. The toolkit
// asserts on that second Open, which is exactly what is provoked here.
struct ClipboardHeldElsewhere::Holder {
    wxAssertHandler_t previous;
    Holder() : previous(wxSetAssertHandler(nullptr)) { EXPECT_TRUE(wxTheClipboard->Open()); }
    ~Holder() {
        wxTheClipboard->Close();
        wxSetAssertHandler(previous);
    }
};

#endif

ClipboardHeldElsewhere::ClipboardHeldElsewhere() : m_holder(std::make_unique<Holder>()) {}

ClipboardHeldElsewhere::~ClipboardHeldElsewhere() = default;
