// Test entry point of the engine's suite: runs the GoogleTest suites with the
// toolkit's base library alone, without a window system or a display.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

#include "ToolkitAsserts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "The toolkit's base library could not start.\n");
        return 2;
    }
    // Log messages go to standard error, unless a test installs a log
    // target of its own.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    FailTestsOnToolkitAsserts();
    return RUN_ALL_TESTS();
}
