// The row copies the build chose (vector or scalar) against the plain scalar reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "RowCopy.h"

namespace kinemo {
namespace {

// Every length across the 16- and 32-byte vector widths, at odd offsets, with keys that are
// frequent, rare and absent.
TEST(RowCopy, KeyedCopyMatchesTheScalarReference) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255), fewValues(0, 3);
    for (const int key : {0, 2, 255}) {
        for (std::size_t count = 0; count <= 100; ++count) {
            for (const std::size_t offset : {0u, 1u, 7u}) {
                std::vector<std::uint8_t> src(offset + count), dst(offset + count + 8);
                for (auto& b : src)
                    b = static_cast<std::uint8_t>(key == 255 ? byte(random) : fewValues(random));
                for (auto& b : dst) b = static_cast<std::uint8_t>(byte(random));
                std::vector<std::uint8_t> expected = dst;
                CopyRowSkippingKeyScalar(expected.data() + offset, src.data() + offset, count,
                                         static_cast<std::uint8_t>(key));
                CopyRowSkippingKey(dst.data() + offset, src.data() + offset, count,
                                   static_cast<std::uint8_t>(key));
                ASSERT_EQ(dst, expected)
                    << "key " << key << ", count " << count << ", offset " << offset;
            }
        }
    }
}

TEST(RowCopy, ScalarReferenceSkipsTheKeyInOrder) {
    // Overlapping rows copy in ascending order: each byte written is the next one read.
    std::vector<std::uint8_t> row{1, 9, 2, 3, 9, 4};
    CopyRowSkippingKeyScalar(row.data() + 1, row.data(), 5, 9);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1}));
    std::vector<std::uint8_t> dst(4, 7);
    const std::vector<std::uint8_t> src{9, 5, 9, 6};
    CopyRowSkippingKeyScalar(dst.data(), src.data(), src.size(), 9);
    EXPECT_EQ(dst, (std::vector<std::uint8_t>{7, 5, 7, 6}));
}

// Columns as stretching makes them: stepped by a float ratio, up, down, backwards and with
// jumps wider than a shuffle reaches.
TEST(RowCopy, GatherPicksEveryPlannedColumn) {
    constexpr std::int32_t kRowBytes = 400;
    std::vector<std::uint8_t> row(kRowBytes);
    for (std::int32_t i = 0; i < kRowBytes; ++i) row[i] = static_cast<std::uint8_t>(i * 37 + 11);
    for (const float ratio : {0.3f, 1.0f, 1.7f, 2.9f, -1.3f, 0.0f}) {
        for (const int count : {0, 5, 8, 63, 130}) {
            std::vector<std::int32_t> columns;
            const float start = ratio < 0 ? kRowBytes - 1 : 0;
            for (int i = 0; i < count; ++i) {
                const auto column =
                    static_cast<std::int32_t>(start + ratio * static_cast<float>(i));
                columns.push_back(std::clamp(column, 0, kRowBytes - 1));
            }
            RowGather gather;
            gather.Plan(columns, kRowBytes);
            std::vector<std::uint8_t> out(columns.size(), 0);
            gather.Gather(row.data(), out.data());
            for (std::size_t i = 0; i < columns.size(); ++i) {
                ASSERT_EQ(out[i], row[columns[i]]) << "ratio " << ratio << ", output " << i;
            }
        }
    }
}

}  // namespace
}  // namespace kinemo
