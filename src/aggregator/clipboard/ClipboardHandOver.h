#pragma once

// Makes the toolkit's clipboard, with the hidden windows it offers text
// through on GTK, so that the first press of "Copy!" does not pay for that.
// Called once, when the window is up and waiting for the user. Nothing is
// copied.
void PrepareClipboardForFirstCopy();

// Keeps the text that Tovrisk put on the clipboard available after the
// program ends, as every editor does. Called once at exit. Text that another
// program copied since is left alone.
//  - Windows: the clipboard is flushed (OleFlushClipboard), so Windows keeps
//    its own copy of the text.
//  - GTK: the text is handed to the desktop's clipboard manager (GNOME, KDE,
//    Xfce and MATE run one); without a manager it ends with the program.
void HandClipboardOverAtExit();
