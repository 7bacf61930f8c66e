#pragma once

// From now on a failed toolkit assertion fails the running test instead of
// showing a dialog that nobody answers.
void FailTestsOnToolkitAsserts();
