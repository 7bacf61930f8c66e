/*
 * Turns the failure records returned by the engine into messages of the toolkit's log, which hands
 * them to the active log target. The LogFailuresOf overloads unwrap the optional failures, and a
 * post file failure passes through LogWriteFailure first, so its reason comes before its
 * consequence.
 */
#include "FailureLog.h"

#include <wx/log.h>
#include <wx/translation.h>

namespace failure_log {

void LogWriteFailure(const FileWriteFailure& failure) {
    switch (failure.reason) {
        case FileWriteFailure::Reason::kReadOnly:
            wxLogError(_("\"%s\" is read-only and was not replaced."), failure.path);
            break;
        case FileWriteFailure::Reason::kNotReplaced:
            // The error code comes from the record, because the system's last error may have
            // changed since the failure.
            wxLogSysError(failure.systemError, _("Could not replace \"%s\""), failure.path);
            break;
        // Nothing is said here, since the toolkit has already logged a file it could not write.
        case FileWriteFailure::Reason::kNotWritten:
            break;
    }
}

void LogPostFileFailure(const FileWriteFailure& failure) {
    LogWriteFailure(failure);
    wxLogError(_("Could not write \"%s\"; the post was not saved to a file."), failure.path);
}

void LogListingFailure(const ListingFailure& failure) {
    // Each system's listing said it in its own words.
#ifdef __WINDOWS__
    wxLogSysError(failure.systemError, _("Cannot enumerate files in directory '%s'"),
                  failure.folder);
#else
    wxLogSysError(failure.systemError, _("Cannot list the files of the folder \"%s\""),
                  failure.folder);
#endif
}

void LogFailuresOf(const PressOutcome& outcome) {
    if (outcome.listingFailure) {
        LogListingFailure(*outcome.listingFailure);
    }
    if (outcome.postFileFailure) {
        LogPostFileFailure(*outcome.postFileFailure);
    }
}

void LogFailuresOf(const SegmentCopy& copy) {
    if (copy.postFileFailure) {
        LogPostFileFailure(*copy.postFileFailure);
    }
}

}  // namespace failure_log
