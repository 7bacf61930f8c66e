// Test entry point: runs the GoogleTest suites inside an initialised GUI
// toolkit (a plain wxApp), so that the clipboard and windows are real.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>

#include "ToolkitAsserts.h"

namespace {

bool OnlyListingTests() {
    return ::testing::GTEST_FLAG(list_tests);
}

// Any modal dialog that a test did not expect fails the test and is closed
// at once, so that an unexpected question cannot hang the run. Hooks of
// wxTEST_DIALOG are asked first and answer the expected ones; a dialog that
// a test drives with real input is named so (DrivenForReal) and shown.
class FailUnexpectedDialogs : public wxModalDialogHook {
  protected:
    int Enter(wxDialog* dialog) override {
        if (dialog->GetName().EndsWith(" (driven for real)")) {
            return wxID_NONE;
        }
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (OnlyListingTests()) {
        return RUN_ALL_TESTS();
    }
    // The toolkit owns the application object and deletes it in wxEntryCleanup.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "The GUI toolkit could not start: is a display (DISPLAY) set?\n");
        return 2;
    }
    // Log messages go to standard error instead of message boxes, unless a
    // test installs a log target of its own.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    FailTestsOnToolkitAsserts();
    FailUnexpectedDialogs unexpectedDialogs;
    unexpectedDialogs.Register();
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    unexpectedDialogs.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
