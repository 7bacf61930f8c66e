#pragma once

// A byte that continues a UTF-8 sequence, never its first: 10xxxxxx.
inline bool IsUtf8ContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
