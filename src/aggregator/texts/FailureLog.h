#pragma once

#include "Press.h"
#include "folders/FileFailures.h"

// The failures that the engine returns, logged in the user's language: the
// window shows the log's messages, the command line writes them on standard
// error. A file that the toolkit itself could not open or write it has
// already logged.
namespace failure_log {

// A file not replaced, by the reason the writer gave.
void LogWriteFailure(const FileWriteFailure& failure);
// The post file not written: the writer's reason, then that the post was not saved.
void LogPostFileFailure(const FileWriteFailure& failure);
void LogListingFailure(const ListingFailure& failure);
// Every failure of a press, in the order the press met them.
void LogFailuresOf(const PressOutcome& outcome);
void LogFailuresOf(const SegmentCopy& copy);

}  // namespace failure_log
