/*
 * Holds the post's text in a string whose size may run beyond the text, so bytes written earlier
 * are reused without being filled again. Growth passes through Grow, which joins the helper
 * thread, moves the memory and starts the helper on the unused part. Insert and Erase are both
 * cases of Replace.
 */
#include "post/PostBuffer.h"

#include <cstring>
#include <utility>

PostBuffer::PostBuffer(std::string previous, std::size_t expectedBytes)
    : m_bytes(std::move(previous)) {
    m_liveBegin = m_bytes.data();
    m_liveCapacity = m_bytes.capacity();
    if (expectedBytes > m_bytes.capacity()) {
        Grow(expectedBytes);
    }
}

// The one place where the memory moves: the helper is stopped before it,
// and faults the fresh part in after it.
void PostBuffer::Grow(std::size_t capacity) {
    m_faulter.Join();
    m_bytes.resize(m_size);  // no more than the text moves
    m_bytes.reserve(capacity);
    m_liveBegin = m_bytes.data();
    m_liveCapacity = m_bytes.capacity();
    m_faulter.Start(&m_bytes[0] + m_bytes.size(), m_bytes.capacity() - m_bytes.size(),
                    WatchOfCheck());
}

FreshMemoryFaulter::Watch PostBuffer::WatchOfCheck() {
    if (!m_beforeEachFault) {
        return {};
    }
    // Runs on the helper thread, so the counters and the live range it reads are atomics.
    return [this, beforeEach = m_beforeEachFault](const char* data, std::size_t size) {
        beforeEach();
        ++m_checkedFaults;
        if (!IsAlive(data, size)) {
            ++m_strayFaults;
        }
    };
}

bool PostBuffer::IsAlive(const char* data, std::size_t size) const {
    const char* const begin = m_liveBegin;
    const std::size_t capacity = m_liveCapacity;
    return begin != nullptr && data >= begin && data + size <= begin + capacity;
}

void PostBuffer::Insert(std::size_t at, std::string_view bytes) {
    Replace(at, 0, bytes);
}

void PostBuffer::Erase(std::size_t at, std::size_t size) {
    Replace(at, size, {});
}

void PostBuffer::Replace(std::size_t at, std::size_t size, std::string_view bytes) {
    const std::size_t newSize = m_size - size + bytes.size();
    Room(newSize);
    // Fetched after Room, which may move the memory. For the same reason `bytes` must not point
    // into this buffer.
    char* const text = Data();
    std::memmove(text + at + bytes.size(), text + at + size, m_size - at - size);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) {
        std::memcpy(text + at, bytes.data(), bytes.size());
    }
    m_size = newSize;
}

std::string PostBuffer::Take() {
    m_faulter.Join();
    // Cuts off bytes beyond the text, which may be left from the previous post.
    m_bytes.resize(m_size);
    m_liveBegin = nullptr;
    m_liveCapacity = 0;
    return std::move(m_bytes);
}
