#pragma once
// A stage with a recording host and a set of picture files shared by the sprite and stage tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "kinemo_core/KinemoStage.h"

namespace kinemo::test {

class RecordingHost : public StageHost {
  public:
    void SetControlSize(int width, int height) override { sizes.push_back({width, height}); }
    void InvalidateControl() override { ++invalidations; }
    void SetModifiedFlag() override { ++modified; }
    bool TimerRunning() const override { return timerMs != 0; }
    void StartTimer(int intervalMs) override {
        timerMs = intervalMs;
        starts.push_back(intervalMs);
    }
    void StopTimer() override {
        timerMs = 0;
        ++stops;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::pair<int, int>> sizes;
    int invalidations = 0;
    int modified = 0;
    int timerMs = 0;
    std::vector<int> starts;
    int stops = 0;
    std::vector<std::string> messages;
};

// Picture files: backgrounds of several sizes and sprite sheets whose top-left pixel (the
// transparent index) is 0 and whose frames are filled with their frame number + 1 inside a
// transparent border of 2 pixels.
struct StagePictures {
    StagePictures();
    TempFolder folder;
    std::string background64x48, background800x600, background1200x600, background401x30;
    std::string sheet260x130, sheet360x150, sheet20x10;
    std::string Sheet(int width, int height, int frameWidth, int frameHeight);
    static std::uint8_t BackgroundPixel(int x, int y) {
        return static_cast<std::uint8_t>(20 + (x * 3 + y * 5) % 200);
    }
};

class StageTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { pictures = new StagePictures; }
    static void TearDownTestSuite() {
        delete pictures;
        pictures = nullptr;
    }
    std::uint8_t StagePixel(int x, int y) const { return *stage.StageBuffer()->PixelAddress(x, y); }

    static StagePictures* pictures;
    RecordingHost host;
    CKinemoStage stage{&host};
};

}  // namespace kinemo::test
