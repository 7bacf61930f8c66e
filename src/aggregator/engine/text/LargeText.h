#pragma once

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

// Makes room for `capacity` bytes in `text`, with its fresh memory made
// ready at once: in a fresh process the first touch of every 4 KiB page of
// fresh memory costs a fault, which is most of the time a large post takes.
// On Linux the memory is faulted in by one call.
void ReserveLargeText(std::string& text, std::size_t capacity);

// Faults fresh memory in on a helper thread, front to back, while the
// caller goes on filling it: for a post of many megabytes that is about half
// of the time its text takes in a fresh process. Joined when destroyed or
// started again. Where the system has no call for it, the memory is left to
// its first touch as before.
class FreshMemoryFaulter {
  public:
    FreshMemoryFaulter() = default;
    ~FreshMemoryFaulter() { Join(); }
    FreshMemoryFaulter(const FreshMemoryFaulter&) = delete;
    FreshMemoryFaulter& operator=(const FreshMemoryFaulter&) = delete;

    // Small memory is faulted in at once, on the caller's thread.
    void Start(char* data, std::size_t size);
    void Join();

  private:
    std::thread m_thread;
};

// Makes room for `capacity` bytes in `text` as ReserveLargeText does, its
// fresh memory faulted in by `faulter`.
void ReserveLargeTextAhead(std::string& text, std::size_t capacity, FreshMemoryFaulter& faulter);

// Makes `bytes` at least `size` long, its fresh memory made ready the same way.
void GrowLargeBuffer(std::vector<char>& bytes, std::size_t size);

// The room that the post lines of a file of `bytes` bytes usually take: its
// bytes, a CR for each line that ends with LF alone, and a little more.
inline std::size_t PostRoomFor(std::size_t bytes) {
    return bytes + bytes / 8 + 64;
}
