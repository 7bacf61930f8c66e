#include "LargeText.h"

#include <wx/defs.h>

#ifndef __WINDOWS__
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace {

#ifndef __WINDOWS__
// Fresh memory is faulted in by the kernel in one pass
// (MADV_POPULATE_WRITE, Linux 5.14; older kernels refuse it and the first
// touch does the work as before). Huge pages were tried and left: asking for
// them makes the kernel gather free 2 MiB blocks at the first touch, which on
// a machine whose memory is full of the page cache took from 100 to 350 ms
// for a post of 190 MB, against a steady 150 ms in small pages, and the save
// of that post from them took longer too.
void PrepareFreshMemory(char* data, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (address + page - 1) & ~(page - 1);
    const auto end = (address + size) & ~(page - 1);
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
}
#else
void PrepareFreshMemory(char*, std::size_t) {}
#endif

}  // namespace

void ReserveLargeText(std::string& text, std::size_t capacity) {
    if (capacity <= text.capacity()) {
        return;
    }
    text.reserve(capacity);
    PrepareFreshMemory(text.data(), text.capacity());
}

void GrowLargeBuffer(std::vector<char>& bytes, std::size_t size) {
    if (size <= bytes.size()) {
        return;
    }
    if (size > bytes.capacity()) {
        bytes.reserve(size);
        PrepareFreshMemory(bytes.data(), bytes.capacity());
    }
    bytes.resize(size);
}
