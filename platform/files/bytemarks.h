// Marks of the bytes of a block that are one of four given bytes, one bit a byte: a
// reader finds the ends of many short fields with a count of trailing zeros each
// instead of a test and a branch per byte. SSE2, part of every x86-64 processor, marks
// sixteen bytes with a few instructions; other processors take the plain loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

inline constexpr std::size_t markedBlockSize = 64;

struct MarkedBytes {
    char a, b, c, d;
};

// Bit i of the result is set when byte i of the 64 bytes at `block` is one of `bytes`.
inline std::uint64_t markBytes(const char* block, MarkedBytes bytes) {
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(bytes.a), b = _mm_set1_epi8(bytes.b), c = _mm_set1_epi8(bytes.c),
                  d = _mm_set1_epi8(bytes.d);
    std::uint64_t marks = 0;
    for (std::size_t i = 0; i < markedBlockSize; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, c), _mm_cmpeq_epi8(v, d)));
        marks |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(hit))) << i;
    }
    return marks;
#else
    std::uint64_t marks = 0;
    for (std::size_t i = 0; i < markedBlockSize; ++i) {
        const char x = block[i];
        if (x == bytes.a || x == bytes.b || x == bytes.c || x == bytes.d) marks |= std::uint64_t(1) << i;
    }
    return marks;
#endif
}

// The same for the `size` bytes (fewer than 64) at the end of a text: the bytes
// beyond it are not read and not marked.
inline std::uint64_t markLastBytes(const char* block, std::size_t size, MarkedBytes bytes) {
    if (size == 0) return 0;
    char padded[markedBlockSize] = {};
    std::memcpy(padded, block, size);
    return markBytes(padded, bytes) & (~std::uint64_t(0) >> (markedBlockSize - size));
}

}  // namespace platform
