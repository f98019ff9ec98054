// Properties AutoSize, Width, Height and Fps, and the periodic Timer event.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "support/Harness.h"

namespace kinemo::test {
namespace {

TEST(Properties, NewControlHasTheDefaultsAndNoTimer) {
    ControlHarness h;
    EXPECT_EQ(h.Get("AutoSize").vt, VarType::Bool);
    EXPECT_EQ(h.Get("AutoSize").iVal, -1);
    EXPECT_EQ(h.Get("Width").vt, VarType::Short);
    EXPECT_EQ(h.Get("Width").iVal, 400);
    EXPECT_EQ(h.Get("Height").iVal, 300);
    EXPECT_EQ(h.Get("Fps").iVal, 50);
    EXPECT_EQ(h.Call("GetSpriteTotal").iVal, 0);
    ASSERT_NE(h.Timer(), nullptr);
    EXPECT_FALSE(h.Timer()->isActive());
    EXPECT_EQ(h.Widget()->size(), QSize(400, 300));
    EXPECT_EQ(h.Widget()->parentWidget(), &h.parent);
}

TEST(Properties, WidthAndHeightAskForTheirSizeAndReadBack) {
    ControlHarness h;
    h.Put("Width", S(640));
    h.Put("Height", S(-7));  // stored unchanged: only the property page checks limits
    EXPECT_EQ(h.Get("Width").iVal, 640);
    EXPECT_EQ(h.Get("Height").iVal, -7);
    const std::vector<std::pair<int, int>> expected = {{640, 300}, {640, -7}};
    EXPECT_EQ(h.resizeRequests, expected);
    h.Put("AutoSize", B(false));
    EXPECT_EQ(h.Get("AutoSize").iVal, 0);
    EXPECT_EQ(h.resizeRequests.size(), 2u);  // AutoSize alone resizes nothing
}

struct FpsCase {
    std::vector<int> puts;  // Fps values set in order
    int stored;             // Fps read back
    bool timerRunning;
    int intervalMs;  // when running
};

class FpsRules : public testing::TestWithParam<FpsCase> {};

TEST_P(FpsRules, ClampStopRestart) {
    const FpsCase& c = GetParam();
    ControlHarness h;
    for (int fps : c.puts) h.Put("Fps", S(fps));
    EXPECT_EQ(h.Get("Fps").iVal, c.stored);
    EXPECT_EQ(h.Timer()->isActive(), c.timerRunning);
    if (c.timerRunning) {
        EXPECT_EQ(h.Timer()->interval(), c.intervalMs);
        EXPECT_EQ(h.Timer()->timerType(), Qt::PreciseTimer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FpsRules,
    testing::Values(FpsCase{{1}, 1, true, 1000}, FpsCase{{22}, 22, true, 45},
                    FpsCase{{25}, 25, true, 40}, FpsCase{{50}, 50, true, 20},
                    FpsCase{{80}, 50, true, 20},      // clamped to 50
                    FpsCase{{50, 25}, 25, true, 40},  // a running timer is replaced
                    FpsCase{{25, 0}, 0, false, 0},    // 0 stops it
                    FpsCase{{0}, 0, false, 0},        // 0 with no timer starts none
                    FpsCase{{25, -5}, -5, true, 40},  // negative: stored, timer as it was
                    FpsCase{{-5}, -5, false, 0}));

TEST(Timer, EachTickFiresOneTimerEventSynchronously) {
    ControlHarness h;
    h.Put("Fps", S(25));  // before any background: the timer runs at once
    int updates = 0;
    h.onEvent = [&](DISPID id) {
        if (id != DISPID_Timer) return;
        // A handler that updates the stage inside the tick must not cause a second tick.
        h.Call("UpdateStage");
        ++updates;
    };
    for (int i = 0; i < 5; ++i) {
        h.FireTick();
        EXPECT_EQ(h.CountEvents(DISPID_Timer), i + 1);
    }
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(h.events.back().args.empty());
}

TEST(Timer, RunsFromTheEventLoopUntilStopped) {
    ControlHarness h;
    h.Put("Fps", S(50));
    QEventLoop loop;
    int ticks = 0;
    h.onEvent = [&](DISPID id) {
        if (id == DISPID_Timer && ++ticks == 3) {
            h.Put("Fps", S(0));
            loop.quit();
        }
    };
    QTimer guard;  // bounds the wait if no tick ever came
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(10000);
    loop.exec();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(h.Timer()->isActive());
}

}  // namespace
}  // namespace kinemo::test
