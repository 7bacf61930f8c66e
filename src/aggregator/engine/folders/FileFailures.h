#pragma once

#include <wx/string.h>

// Failures of the file system that the engine returns instead of logging:
// the window and the command line report them in the user's language.

// A file that was not replaced by its new text. Where the toolkit could not
// create or write the partial file, it has already said why.
struct FileWriteFailure {
    enum class Reason {
        kNotWritten,   // the toolkit has said why
        kReadOnly,     // the file is marked read-only and was kept
        kNotReplaced,  // written, but the system refused to put it in the old file's place
    };
    wxString path;
    Reason reason = Reason::kNotWritten;
    // The system's error code, for kNotReplaced.
    long systemError = 0;
};

// A folder that could not be listed, with the system's error code.
struct ListingFailure {
    wxString folder;
    long systemError = 0;
};

// Whether a file was written as a whole, and why not.
struct FileWriteResult {
    bool written = false;
    FileWriteFailure failure;  // when not written
};
