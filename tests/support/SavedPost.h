#pragma once

#include <wx/string.h>

#include <string>

// The bytes that "ChannelMapsPost.txt" holds for a post given with LF line
// ends, as the clipboard and the segments give it: UTF-8, CR LF line ends.
std::string AsSavedPost(wxString post);
