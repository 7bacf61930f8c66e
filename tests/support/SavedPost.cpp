/*
 * Expects bare LF line ends: "a\n" becomes "a\r\n", but "a\r\n" would gain a second CR.
 */
#include "SavedPost.h"

std::string AsSavedPost(wxString post) {
    post.Replace("\n", "\r\n");
    return post.ToStdString(wxConvUTF8);
}
