/*
 * Writes the bitmap files that the stage tests share, into the temporary folder owned by
 * StagePictures. The constructor makes four plain backgrounds and three sprite sheets and keeps
 * their paths. The suite's static pointer holds that one set between SetUpTestSuite and
 * TearDownTestSuite, while each test gets its own host and stage.
 */
#include "StageFixture.h"

namespace kinemo::test {

StagePictures* StageTest::pictures = nullptr;

StagePictures::StagePictures() {
    const auto background = [&](int w, int h) {
        return SaveBmp(folder, "bg" + std::to_string(w) + "x" + std::to_string(h) + ".bmp", w, h,
                       BackgroundPixel);
    };
    background64x48 = background(64, 48);
    background800x600 = background(800, 600);
    background1200x600 = background(1200, 600);
    background401x30 = background(401, 30);
    sheet260x130 = Sheet(260, 130, 130, 130);
    sheet360x150 = Sheet(360, 150, 120, 75);
    sheet20x10 = Sheet(20, 10, 10, 10);
}

std::string StagePictures::Sheet(int width, int height, int frameWidth, int frameHeight) {
    const int columns = width / frameWidth;
    return SaveBmp(
        folder,
        "sheet" + std::to_string(width) + "x" + std::to_string(height) + "_" +
            std::to_string(frameWidth) + "x" + std::to_string(frameHeight) + ".bmp",
        width, height, [=](int x, int y) {
            const int fx = x % frameWidth, fy = y % frameHeight;
            if (fx < 2 || fy < 2 || fx >= frameWidth - 2 || fy >= frameHeight - 2) {
                return std::uint8_t{0};
            }
            // Frames count row by row from 1, as 0 is the border's index. In the 360x150 sheet of
            // 120x75 frames there are 3 columns, so pixel (130, 80) gives 1 + 1 * 3 + 1 = 5.
            return static_cast<std::uint8_t>(1 + (y / frameHeight) * columns + x / frameWidth);
        });
}

}  // namespace kinemo::test
