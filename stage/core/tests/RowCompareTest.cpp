// The eight-bytes-at-a-time row comparisons against a byte-by-byte reading: every row length up
// to 40, one or two differing bytes at every pair of places (across and within the eight-byte
// words, at both ends), and every range a caller may ask about.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kinemo_core/RowCompare.h"

namespace kinemo {
namespace {

int FirstByteByByte(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    int end) {
    for (int i = 0; i < end; ++i)
        if (a[i] != b[i]) return i;
    return end;
}

int LastByteByByte(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                   int begin, int end) {
    for (int i = end - 1; i >= begin; --i)
        if (a[i] != b[i]) return i;
    return begin - 1;
}

TEST(RowCompare, FindsTheFirstAndLastDifferenceAsAByteByByteReadingDoes) {
    constexpr int kLongest = 40;
    for (int length = 0; length <= kLongest; ++length) {
        // Both rows are cut out of longer buffers at an odd offset, so no word read is aligned.
        std::vector<std::uint8_t> a(length + 3, 0x5A);
        for (int first = -1; first < length; ++first) {
            for (int second = first; second < length; ++second) {
                std::vector<std::uint8_t> b = a;
                // A difference in one bit only: the lowest or highest bit of its byte.
                if (first >= 0) b[first + 3] ^= 0x01;
                if (second > first) b[second + 3] ^= 0x80;
                const std::vector<std::uint8_t> rowA(a.begin() + 3, a.end());
                const std::vector<std::uint8_t> rowB(b.begin() + 3, b.end());
                for (int end = 0; end <= length; ++end) {
                    ASSERT_EQ(FirstDifference(a.data() + 3, b.data() + 3, end),
                              FirstByteByByte(rowA, rowB, end))
                        << "length " << length << ", differing at " << first << " and " << second
                        << ", end " << end;
                }
                for (int begin = 0; begin <= length; ++begin) {
                    ASSERT_EQ(LastDifference(a.data() + 3, b.data() + 3, begin, length),
                              LastByteByByte(rowA, rowB, begin, length))
                        << "length " << length << ", differing at " << first << " and " << second
                        << ", begin " << begin;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kinemo
