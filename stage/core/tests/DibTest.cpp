#include <gtest/gtest.h>

#include "kinemo_core/Dib.h"

namespace kinemo {
namespace {

TEST(Dib, CreateRoundsWidthAndFillsGreyRamp) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(10, 10, 8));
    EXPECT_EQ(dib.GetWidth(), 12);
    EXPECT_EQ(dib.RowBytes(), 12);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(dib.ColorTable()[i].red, i);
    }
}

}  // namespace
}  // namespace kinemo
