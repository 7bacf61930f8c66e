#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Makes room for `capacity` bytes in `text`, with its fresh memory made
// ready at once: in a fresh process the first touch of every 4 KiB page of
// fresh memory costs a fault, which is most of the time a large post takes.
// On Linux the memory is faulted in by one call.
void ReserveLargeText(std::string& text, std::size_t capacity);

// Makes `bytes` at least `size` long, its fresh memory made ready the same way.
void GrowLargeBuffer(std::vector<char>& bytes, std::size_t size);

// The room that the post lines of a file of `bytes` bytes usually take: its
// bytes, a CR for each line that ends with LF alone, and a little more.
inline std::size_t PostRoomFor(std::size_t bytes) {
    return bytes + bytes / 8 + 64;
}
