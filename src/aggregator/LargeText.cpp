#include "LargeText.h"

#ifdef __linux__
#include <sys/mman.h>

#include <cstdint>
#endif

namespace {

#ifdef __linux__
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

// Only the 2 MiB blocks that lie wholly in the text's room can be huge pages;
// the advice is not needed for anything smaller.
void AdviseHugePages(char* data, std::size_t size) {
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHugePage - 1);
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}
#endif

}  // namespace

void ReserveLargeText(std::string& text, std::size_t capacity) {
    if (capacity <= text.capacity()) {
        return;
    }
    text.reserve(capacity);
#ifdef __linux__
    AdviseHugePages(text.data(), text.capacity());
#endif
}
