/*
 * Computes a SHA-256 digest in one call over bytes held in memory. Sha256Hex passes the full
 * 64-byte blocks to Compress, then the padded rest; each call updates the same eight state words,
 * so the blocks must go in order. The sums rely on unsigned 32-bit wrap-around.
 */
#include "Sha256.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array<std::uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must stay within 1 to 31, since a shift by 32 is undefined; the calls here use 2 to 25.
std::uint32_t Rotate(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

void Compress(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    for (int n = 0; n < 16; ++n) {
        // Reads big-endian words on any host. The cast comes before the shift because a byte of
        // 0x80 or more, promoted to int, would not fit there after << 24.
        w[n] = static_cast<std::uint32_t>(block[4 * n]) << 24 |
               static_cast<std::uint32_t>(block[4 * n + 1]) << 16 |
               static_cast<std::uint32_t>(block[4 * n + 2]) << 8 |
               static_cast<std::uint32_t>(block[4 * n + 3]);
    }
    for (int n = 16; n < 64; ++n) {
        const std::uint32_t s0 = Rotate(w[n - 15], 7) ^ Rotate(w[n - 15], 18) ^ (w[n - 15] >> 3);
        const std::uint32_t s1 = Rotate(w[n - 2], 17) ^ Rotate(w[n - 2], 19) ^ (w[n - 2] >> 10);
        w[n] = w[n - 16] + s0 + w[n - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = state;
    for (int n = 0; n < 64; ++n) {
        const std::uint32_t s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + kRounds[n] + w[n];
        const std::uint32_t s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        // The whole list is computed from the old v before the assignment, so no word is
        // overwritten too early.
        v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int n = 0; n < 8; ++n) {
        state[n] += v[n];
    }
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t n = 0;
    for (; n + 64 <= bytes.size(); n += 64) {
        Compress(state, reinterpret_cast<const unsigned char*>(bytes.data() + n));
    }
    // The rest, a one bit, zeros and the length in bits, in one or two blocks.
    std::vector<unsigned char> tail(bytes.begin() + static_cast<std::ptrdiff_t>(n), bytes.end());
    tail.push_back(0x80);
    // The last 8 bytes are kept for the length, leaving 56 for the rest and its 0x80: a rest of 55
    // bytes fits one block, one of 56 needs two. An empty rest still makes a block.
    const std::size_t tailSize = tail.size() <= 56 ? 64 : 128;
    tail.resize(tailSize);
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int k = 0; k < 8; ++k) {
        // Stores the length big-endian, lowest byte last: 3 input bytes are 24 bits, so the final
        // byte is 0x18.
        tail[tailSize - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
    }
    for (std::size_t at = 0; at < tailSize; at += 64) {
        Compress(state, tail.data() + at);
    }
    std::string hex;
    char digits[9];
    for (const std::uint32_t word : state) {
        // Padding to eight digits keeps a word's leading zeros, and digits has room for the
        // terminator.
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(word));
        hex += digits;
    }
    return hex;
}
