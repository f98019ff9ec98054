/*
 * Finds the first or last differing byte of two rows by XORing eight bytes at a time, then
 * finishing byte by byte. Equal ranges give `end` or `begin - 1`, just outside the range.
 */
#include "kinemo_core/RowCompare.h"

#include <bit>
#include <cstring>

namespace kinemo {

namespace {

// On a little-endian machine the lowest differing byte of two words is the first in memory.
static_assert(std::endian::native == std::endian::little);

std::uint64_t Load8(const std::uint8_t* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

}  // namespace

int FirstDifference(const std::uint8_t* a, const std::uint8_t* b, int end) {
    int i = 0;
    for (; i + 8 <= end; i += 8)
        if (const std::uint64_t d = Load8(a + i) ^ Load8(b + i)) return i + std::countr_zero(d) / 8;
    for (; i < end; ++i)
        if (a[i] != b[i]) return i;
    return end;
}

int LastDifference(const std::uint8_t* a, const std::uint8_t* b, int begin, int end) {
    int i = end;
    // Here the highest set bit marks the last difference: byte 5 of the block gives 16 to 23
    // leading zeros, so i - 3.
    for (; i - 8 >= begin; i -= 8)
        if (const std::uint64_t d = Load8(a + i - 8) ^ Load8(b + i - 8))
            return i - 1 - std::countl_zero(d) / 8;
    for (; i > begin; --i)
        if (a[i - 1] != b[i - 1]) return i - 1;
    return begin - 1;
}

}  // namespace kinemo
