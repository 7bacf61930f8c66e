#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "post/PostFormat.h"

// A forum engine or a board the post is made for: its stable key (the
// command line's --board), its label (marked for translation where it holds
// words), the name of its choice in the dialog ("PostLimit" and it), its
// limit in characters and the format it takes.
struct Board {
    const char* key;
    const char* label;
    const char* controlName;
    int characters;
    PostFormat format;
};

// The boards, in the order the dialog lists them.
const std::vector<Board>& Boards();
// The board of a key; none for an unknown key.
const Board* BoardOfKey(std::string_view key);
