#pragma once

#include <string>

// Puts post text on the system clipboard: `bytes` as the post's file holds
// them (UTF-8, every line ended by CR LF), handed over in the form the
// system takes when a program asks for them. False when the clipboard
// could not be opened or would not take the text.
bool PutPostTextOnClipboard(std::string bytes);
