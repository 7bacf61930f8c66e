/*
 * Grows by moving the characters to a larger block, so a pointer from Extend holds only until the
 * next growth.
 */
#include "WideTextBuffer.h"

#include <algorithm>
#include <cstring>

wchar_t* WideTextBuffer::Extend(std::size_t count) {
    if (m_capacity - m_size < count) {
        // From empty, a request for 10 gets 4096; when those are full, one more gives 12288.
        const std::size_t capacity = std::max(m_size + count, m_capacity * 2 + 4096);
        std::unique_ptr<wchar_t[]> grown(new wchar_t[capacity]);
        if (m_size > 0) {
            std::memcpy(grown.get(), m_data.get(), m_size * sizeof(wchar_t));
        }
        m_data = std::move(grown);
        m_capacity = capacity;
    }
    return m_data.get() + m_size;
}

void WideTextBuffer::Append(const wchar_t* chars, std::size_t count) {
    if (count > 0) {
        std::memcpy(Extend(count), chars, count * sizeof(wchar_t));
        Commit(count);
    }
}
