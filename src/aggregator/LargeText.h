#pragma once

#include <cstddef>
#include <string>

// Makes room for `capacity` bytes in `text`. A large text is asked to lie in
// huge pages where the system offers them (Linux, transparent huge pages in
// "madvise" or "always" mode): the first touch of fresh memory costs a
// fault for every 4 KiB page otherwise, which in a fresh process is most of
// the time a large post takes.
void ReserveLargeText(std::string& text, std::size_t capacity);

// The room that the post lines of a file of `bytes` bytes usually take: its
// bytes, a CR for each line that ends with LF alone, and a little more.
inline std::size_t PostRoomFor(std::size_t bytes) {
    return bytes + bytes / 8 + 64;
}
