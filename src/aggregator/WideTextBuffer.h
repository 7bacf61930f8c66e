#pragma once

#include <cstddef>
#include <memory>

// A growable buffer of wide characters that is written through a pointer:
// Extend hands out room for up to `count` characters without filling it,
// Commit keeps the part that was written. It grows geometrically and keeps
// its memory when cleared, so building many segments reuses the same pages.
class WideTextBuffer {
  public:
    wchar_t* Extend(std::size_t count);
    void Commit(std::size_t written) { m_size += written; }

    void Append(const wchar_t* chars, std::size_t count);
    void Append(wchar_t ch) { *Extend(1) = ch, Commit(1); }
    void Clear() { m_size = 0; }

    const wchar_t* Data() const { return m_data.get(); }
    std::size_t Size() const { return m_size; }

  private:
    std::unique_ptr<wchar_t[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
