#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "text/LargeText.h"

// The text of a post while it is built, and the one owner of its memory.
//
// It takes over the memory of the previous post's text, and grows in one
// way alone (Reserve), which stops the helper that faults fresh memory in
// before the memory can move, and starts it again on the fresh part: no
// thread ever holds a pointer into memory that may move or be freed.
//
// The string's own size is how far its bytes are written to (by this post
// or the one before), its capacity the memory made; the text is the first
// Size() bytes. Room written in place beyond the text is so filled once, not
// again for each file whose lines are copied into it.
class PostBuffer {
  public:
    // How many ranges the helper faulted in were checked, and how many of
    // them lay outside the memory alive as they were faulted in.
    struct FaultChecks {
        int checked = 0;
        int outside = 0;
    };

    // Empties `previous` and keeps its memory; room for `expectedBytes`
    // bytes, faulted in beside the work.
    PostBuffer(std::string previous, std::size_t expectedBytes);
    ~PostBuffer() { m_faulter.Join(); }
    PostBuffer(const PostBuffer&) = delete;
    PostBuffer& operator=(const PostBuffer&) = delete;

    std::size_t Size() const { return m_size; }
    const char* Data() const { return m_bytes.data(); }
    char* Data() { return &m_bytes[0]; }
    std::string_view View() const { return {m_bytes.data(), m_size}; }

    // Room for `capacity` bytes, grown at least twofold where it must grow.
    // Pointers into the text stay good until the next call that may grow
    // it (Reserve, Room, Resize, Append, Insert, Replace).
    void Reserve(std::size_t capacity) {
        if (capacity > m_bytes.capacity()) {
            Grow(std::max(capacity, 2 * m_bytes.capacity()));
        }
    }
    // The first `size` bytes made writable in place.
    void Room(std::size_t size) {
        if (size > m_bytes.size()) {
            Reserve(size);
            m_bytes.resize(size);
        }
    }
    // The text's size made `size`; bytes beyond the text keep what they hold.
    void Resize(std::size_t size) {
        Room(size);
        m_size = size;
    }
    void Append(const char* bytes, std::size_t size) {
        if (m_size + size <= m_bytes.size()) {
            std::char_traits<char>::copy(&m_bytes[m_size], bytes, size);
        } else {
            // What goes beyond the written bytes is copied without first
            // filling the room it takes.
            Reserve(m_size + size);
            const std::size_t written = m_bytes.size() - m_size;
            std::char_traits<char>::copy(&m_bytes[m_size], bytes, written);
            m_bytes.append(bytes + written, size - written);
        }
        m_size += size;
    }
    void Append(std::string_view bytes) { Append(bytes.data(), bytes.size()); }
    void Insert(std::size_t at, std::string_view bytes);
    void Erase(std::size_t at, std::size_t size);
    void Replace(std::size_t at, std::size_t size, std::string_view bytes);
    void Clear() { m_size = 0; }

    // The text, its memory with it; the helper is stopped first.
    std::string Take();

    // For tests: from the next growth on, `beforeEach` is called on the
    // helper thread before each range it faults in (it may wait there), and
    // the range is then checked against the memory alive. Empty by default:
    // nothing is checked.
    void CheckFaults(std::function<void()> beforeEach) {
        m_beforeEachFault = std::move(beforeEach);
    }
    FaultChecks CheckedFaults() const { return {m_checkedFaults, m_strayFaults}; }

  private:
    void Grow(std::size_t capacity);
    FreshMemoryFaulter::Watch WatchOfCheck();
    bool IsAlive(const char* data, std::size_t size) const;

    std::string m_bytes;
    std::size_t m_size = 0;
    FreshMemoryFaulter m_faulter;
    std::function<void()> m_beforeEachFault;
    // The memory alive, as the helper's check reads it, and what it found.
    std::atomic<const char*> m_liveBegin{nullptr};
    std::atomic<std::size_t> m_liveCapacity{0};
    std::atomic<int> m_checkedFaults{0};
    std::atomic<int> m_strayFaults{0};
};
