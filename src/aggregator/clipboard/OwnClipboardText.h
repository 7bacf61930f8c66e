#pragma once

// What became of the text that Tovrisk put on the system clipboard.
enum class OwnTextRelease {
    kNoneThere,   // the clipboard holds another program's text, or nothing
    kTakenOff,    // Tovrisk's text was there and is gone
    kStillThere,  // Tovrisk's text is there still: the clipboard could not be changed
};

// Takes the text that Tovrisk put on the system clipboard off it, where it is
// still the clipboard's: a post that must not be pasted any more. Text that
// another program copied since is left alone.
//  - GTK: the text is Tovrisk's while a window of this process owns the
//    clipboard; the ownership is given up.
//  - Windows: the text is Tovrisk's while a window of this process owns the
//    clipboard; the clipboard is emptied.
OwnTextRelease TakeOwnTextOffClipboard();
