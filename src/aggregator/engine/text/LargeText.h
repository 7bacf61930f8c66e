#pragma once

#include <cstddef>
#include <functional>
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

    // Told, on the helper thread, of each range before it is faulted in;
    // empty but in tests, which check the range against the memory alive.
    using Watch = std::function<void(const char* data, std::size_t size)>;

    // Small memory is faulted in at once, on the caller's thread. The
    // memory must stay where it is until Join.
    void Start(char* data, std::size_t size, Watch watch = {});
    void Join();
    // Whether large memory is faulted in on a helper thread on this system.
    static bool FaultsInAside();

  private:
    std::thread m_thread;
};

// Makes `bytes` at least `size` long, its fresh memory made ready the same way.
void GrowLargeBuffer(std::vector<char>& bytes, std::size_t size);

// The room that the post lines of a file of `bytes` bytes usually take: its
// bytes, a CR for each line that ends with LF alone, and a little more.
inline std::size_t PostRoomFor(std::size_t bytes) {
    return bytes + bytes / 8 + 64;
}
