/*
 * Routes toolkit assertions into GoogleTest as non-fatal failures reported at the assertion's own
 * file and line, so the test runs on after one.
 */
#include "ToolkitAsserts.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailTestOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                      const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion \"" << cond.utf8_str() << "\" failed in " << func.utf8_str()
        << "(): " << msg.utf8_str();
}

}  // namespace

void FailTestsOnToolkitAsserts() {
    wxSetAssertHandler(FailTestOnAssert);
}
