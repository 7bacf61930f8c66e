#pragma once

#include "CopyRun.h"

// The program's copy run: every member and method of the run, whose copied
// segments go to the system clipboard.
class FileAggregator2 : public CopyRun {
  protected:
    bool HandOverSegment(size_t index) const override;
};
