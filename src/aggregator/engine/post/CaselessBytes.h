#pragma once

// Bytes of UTF-8 text compared with ASCII letters in either case and every
// other byte exactly, one at a time and sixteen at a time.

inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

#ifdef __SSE2__
#include <emmintrin.h>

// Where sixteen bytes are the byte `c`, in either case for a letter: setting
// the 0x20 bit turns only 'W' and 'w' into 'w', and another byte is compared
// as it is.
class CaselessByteMatcher {
  public:
    explicit CaselessByteMatcher(char c)
        : m_caseBit(_mm_set1_epi8(IsLetter(c) ? 0x20 : 0)),
          m_wanted(_mm_set1_epi8(static_cast<char>(IsLetter(c) ? AsciiLower(c) : c))) {}
    __m128i Matches(__m128i bytes) const {
        return _mm_cmpeq_epi8(_mm_or_si128(bytes, m_caseBit), m_wanted);
    }

  private:
    static bool IsLetter(char c) { return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z'; }

    __m128i m_caseBit;
    __m128i m_wanted;
};
#endif
