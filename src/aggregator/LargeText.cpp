#include "LargeText.h"

#include <wx/defs.h>

#ifndef __WINDOWS__
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace {

#ifndef __WINDOWS__
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

// A room that holds whole 2 MiB blocks has them asked to be huge pages (one
// fault each). A smaller room is faulted in by the kernel in one pass
// (MADV_POPULATE_WRITE, Linux 5.14; older kernels refuse it and the first
// touch does the work as before).
void PrepareFreshMemory(char* data, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const auto hugeBegin = (address + kHugePage - 1) & ~(kHugePage - 1);
    const auto hugeEnd = (address + size) & ~(kHugePage - 1);
    if (hugeEnd > hugeBegin) {
        madvise(reinterpret_cast<void*>(hugeBegin), hugeEnd - hugeBegin, MADV_HUGEPAGE);
        return;
    }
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
