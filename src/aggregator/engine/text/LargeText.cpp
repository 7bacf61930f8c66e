#include "text/LargeText.h"

#include <wx/defs.h>

#include <algorithm>
#include <system_error>

#ifndef __WINDOWS__
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace {

#ifndef __WINDOWS__
// Fresh memory is faulted in by the kernel in one pass
// (MADV_POPULATE_WRITE, Linux 5.14; older kernels refuse it and the first
// touch does the work). Small pages only: huge pages make the kernel gather
// free 2 MiB blocks at the first touch, slow and uneven where the page cache
// fills the memory.
constexpr bool kCanFaultIn = true;

// False when the kernel refused, as it does for memory that is no longer
// mapped or when it has no such call.
bool PrepareFreshMemory(char* data, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (address + page - 1) & ~(page - 1);
    const auto end = (address + size) & ~(page - 1);
    return end <= begin ||
           madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
}
#else
constexpr bool kCanFaultIn = false;

bool PrepareFreshMemory(char*, std::size_t) {
    return false;
}
#endif

// Below this a helper thread costs more than it saves.
constexpr std::size_t kFaultInAside = 4 * 1024 * 1024;
// The helper's steps: the caller, which fills the memory from its front,
// finds the first ones ready soon.
constexpr std::size_t kFaultInStep = 2 * 1024 * 1024;

}  // namespace

void ReserveLargeText(std::string& text, std::size_t capacity) {
    if (capacity <= text.capacity()) {
        return;
    }
    text.reserve(capacity);
    PrepareFreshMemory(text.data(), text.capacity());
}

bool FreshMemoryFaulter::FaultsInAside() {
    return kCanFaultIn;
}

void FreshMemoryFaulter::Start(char* data, std::size_t size, Watch watch) {
    Join();
    if (!kCanFaultIn) {
        return;
    }
    if (size < kFaultInAside) {
        PrepareFreshMemory(data, size);
        return;
    }
    try {
        m_thread = std::thread([data, size, watch = std::move(watch)] {
            for (std::size_t done = 0; done < size; done += kFaultInStep) {
                const std::size_t step = std::min(kFaultInStep, size - done);
                if (watch) {
                    watch(data + done, step);
                }
                if (!PrepareFreshMemory(data + done, step)) {
                    return;
                }
            }
        });
    } catch (const std::system_error&) {
        PrepareFreshMemory(data, size);  // no thread to be had
    }
}

void FreshMemoryFaulter::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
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
