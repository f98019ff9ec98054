// The twenty time boxes: how long each lasts, the penalty of a wrong choice and the end on time.
#include <gtest/gtest.h>

#include "LoadedDabbit.h"

namespace lexova::dabbit::testing {
namespace {

// Boxes are used up from the highest index down, so with n boxes left and painted the red ones are
// n to 19: redFrom(16) leaves 0 to 15 white.
std::array<bool, timeBoxes> redFrom(int first) {
    std::array<bool, timeBoxes> red{};
    for (int i = first; i < timeBoxes; ++i) red[i] = true;
    return red;
}

TEST(DabbitTimeBoxes, BoxTicksFollowTheSkill) {
    for (short skill : {0, 1, 2, 3, 4}) {
        LoadedGame g;
        g.window.shell.skill = skill;
        g.play({0, 1});
        EXPECT_EQ(g.game.boxticks, 340 - 50 * skill);
        EXPECT_EQ(g.game.boxesleft, 20);
        EXPECT_TRUE(g.window.shell.clockon);
    }
}

TEST(DabbitTimeBoxes, SkillZeroLosesABoxEvery341TicksAndEndsAfterTwenty) {
    LoadedGame g;
    g.play({0, 1});
    g.tick(340);
    EXPECT_EQ(g.window.redCount(), 0);
    g.tick(1);
    EXPECT_EQ(g.window.red, redFrom(19));
    g.tick(341);
    EXPECT_EQ(g.window.red, redFrom(18));
    g.tick(341 * 17);
    EXPECT_EQ(g.window.red, redFrom(1));
    g.tick(340);
    EXPECT_TRUE(g.window.ends.empty());
    EXPECT_EQ(g.window.label1, "");
    g.tick(1);  // 20 x 341
    EXPECT_EQ(g.window.ends, std::vector<records::GameEnd>{records::GameEnd::Lost});
    EXPECT_EQ(g.window.label1, "Game Over!");
    EXPECT_EQ(g.window.red, redFrom(0));
    EXPECT_EQ(g.game.state(), kNoGame);

    // After the end the boxes stay and time runs out no more.
    g.tick(2000);
    EXPECT_EQ(g.window.ends.size(), 1u);
    EXPECT_EQ(g.window.red, redFrom(0));
}

TEST(DabbitTimeBoxes, ClockStandsStillWhileStopped) {
    LoadedGame g;
    g.play({0, 1});
    g.window.shell.clockon = false;  // what Pause does
    g.tick(400);
    EXPECT_EQ(g.window.redCount(), 0);
    EXPECT_EQ(g.game.clockticks, 0);
}

TEST(DabbitTimeBoxes, WrongChoiceWithTwentyLeftTakesFourBoxes) {
    LoadedGame g;
    g.play({0, 1});
    g.tick(100);
    g.stage.clear();
    g.game.donewrong();
    EXPECT_EQ(g.stage.calls, std::vector<std::string>{"PlaySoundFile /P/sounds/wrong"});
    EXPECT_EQ(g.game.boxesleft, 17);
    EXPECT_EQ(g.window.redCount(), 0);  // painted at the next tick
    g.tick(1);
    EXPECT_EQ(g.window.red, redFrom(16));
    EXPECT_EQ(g.game.boxesleft, 16);
    EXPECT_EQ(g.game.clockticks, 0);
    g.tick(340);
    EXPECT_EQ(g.window.red, redFrom(16));
    g.tick(1);
    EXPECT_EQ(g.window.red, redFrom(15));
}

TEST(DabbitTimeBoxes, WrongChoiceWithFourOrFewerLeftEndsAtTheNextTick) {
    for (short left : {4, 3, 1}) {
        LoadedGame g;
        g.play({0, 1});
        g.tick(341 * (20 - left));
        ASSERT_EQ(g.game.boxesleft, left);
        g.game.donewrong();
        EXPECT_TRUE(g.window.ends.empty());
        g.tick(1);
        EXPECT_EQ(g.window.ends, std::vector<records::GameEnd>{records::GameEnd::Lost})
            << left << " left";
        EXPECT_EQ(g.window.label1, "Game Over!");
        EXPECT_EQ(g.window.red, redFrom(0)) << "every box is red at the end, " << left << " left";
    }
}

// A wrong rung, then the fourth right rung before the next tick: the won game takes no further
// box, but the three the wrong rung took turn red, down to the last one.
TEST(DabbitTimeBoxes, WrongChoiceBeforeTheWinShowsWhatItTook) {
    const struct {
        short left;
        int redFromBox;
    } cases[] = {{20, 17}, {4, 1}, {3, 0}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " boxes left");
        LoadedGame g;
        g.play({0, 1});
        g.tick(341 * (20 - c.left));
        ASSERT_EQ(g.game.boxesleft, c.left);
        g.game.donewrong();
        g.game.wordsdone = rungCount;  // what the fourth right rung does
        g.tick(1);
        EXPECT_EQ(g.window.red, redFrom(c.redFromBox));
        g.tick(500);
        EXPECT_EQ(g.window.red, redFrom(c.redFromBox));
        EXPECT_TRUE(g.window.ends.empty());
    }
}

TEST(DabbitTimeBoxes, SilentWrongChoiceWithSoundOff) {
    LoadedGame g;
    g.window.shell.soundon = 0;
    g.play({0, 1});
    g.stage.clear();
    g.game.donewrong();
    EXPECT_EQ(g.stage.countOf("PlaySoundFile"), 0);
    EXPECT_EQ(g.game.boxesleft, 17);
}

}  // namespace
}  // namespace lexova::dabbit::testing
