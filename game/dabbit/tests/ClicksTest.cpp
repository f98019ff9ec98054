// Clicks on tiles and rungs: hit boxes, right and wrong choices, and when clicks count at all.
#include <gtest/gtest.h>

#include "LoadedDabbit.h"

namespace lexova::dabbit::testing {
namespace {

void clickPixel(LoadedGame& g, int px, int py) {
    g.game.clickstage(static_cast<short>(px), static_cast<short>(py));
}

TEST(DabbitClicks, TwoPairsLieAt264And328AndOtherSlotsAreOffTheStage) {
    LoadedGame g;
    g.play({0, 1, 2, 3});
    g.window.diffopt = {0, 0, 0, 0, 0, 1, 1};
    g.game.startgame(0);
    EXPECT_EQ(g.game.tiles[0].x, 264);
    EXPECT_EQ(g.game.tiles[1].x, 328);
    EXPECT_EQ(g.game.tiles[0].y, 506);
    EXPECT_EQ(g.game.tiles[0].frame, 5);
    EXPECT_EQ(g.game.tiles[1].frame, 6);
    for (int i = 2; i <= 6; ++i) {
        EXPECT_EQ(g.game.tiles[i].x, 800);
        EXPECT_EQ(g.game.tiles[i].y, 800);
    }
    // Where slot 2 of the last game lay, nothing answers.
    clickPixel(g, 392 + 20, 506 + 15);
    EXPECT_EQ(g.game.clicktile, -1);
    EXPECT_EQ(g.game.boxesleft, 20);
    EXPECT_EQ(g.game.state(), kWaitTile);
}

TEST(DabbitClicks, TileHitBoxIsStrictOnEveryEdge) {
    struct Case {
        int px, py;
        short hit;
    };
    const Case cases[] = {
        {264, 520, -1}, {265, 520, 0}, {306, 520, 0}, {307, 520, -1},
        {280, 506, -1}, {280, 507, 0}, {280, 535, 0}, {280, 536, -1},
    };
    for (const Case& c : cases) {
        LoadedGame g;
        g.play({0, 1});
        for (std::string& f : g.game.rungfits) f = "0123456";  // every tile fits
        clickPixel(g, c.px, c.py);
        EXPECT_EQ(g.game.clicktile, c.hit) << c.px << "," << c.py;
        EXPECT_EQ(g.game.seltile, c.hit);
    }
}

TEST(DabbitClicks, AcceptedTileSendsTheBoyAndRefusedOneCostsTime) {
    LoadedGame g;
    g.play({0, 1, 2, 3});
    for (std::string& f : g.game.rungfits) f = "0";  // only oo fits
    g.stage.clear();
    g.clickTile(1);  // ee
    EXPECT_EQ(g.game.seltile, -1);
    EXPECT_EQ(g.game.state(), kWaitTile);
    EXPECT_EQ(g.game.boxesleft, 17);
    EXPECT_EQ(g.stage.calls, std::vector<std::string>{"PlaySoundFile /P/sounds/wrong"});

    g.clickTile(0);  // oo
    EXPECT_EQ(g.game.seltile, 0);
    EXPECT_EQ(g.game.state(), kToTile);
    EXPECT_EQ(g.game.walkto, 264 + 56);
}

TEST(DabbitClicks, NoClickCountsBeforeAGameOrWhilePaused) {
    LoadedGame g;
    g.clickTile(0);
    EXPECT_EQ(g.game.seltile, -1);
    EXPECT_EQ(g.game.state(), kNoGame);

    g.play({0, 1});
    for (std::string& f : g.game.rungfits) f = "01";
    g.window.shellSets(kPaused);  // Pause
    g.stage.clear();
    g.clickTile(0);
    g.clickTile(1);
    EXPECT_EQ(g.game.state(), kPaused);
    EXPECT_EQ(g.game.seltile, -1);
    EXPECT_EQ(g.game.boxesleft, 20);
    EXPECT_TRUE(g.stage.calls.empty());

    // Paused while the boy waits at the ladder: rungs, right or wrong, are ignored too.
    g.window.shellSets(kWaitTile);  // Play
    g.tick();
    g.clickTile(0);
    for (int i = 0; i < 400 && g.game.state() != kWaitRung; ++i) g.tick();
    ASSERT_EQ(g.game.state(), kWaitRung);
    g.game.rungfits[3] = "";  // a rung that does not take the pair
    g.window.shellSets(kPaused);
    g.stage.clear();
    for (int r = 0; r < rungCount; ++r) g.clickRung(r);
    EXPECT_EQ(g.game.state(), kPaused);
    EXPECT_FALSE(g.game.rungtaken);
    EXPECT_EQ(g.game.wordsdone, 0);
    EXPECT_EQ(g.game.boxesleft, 20);
    EXPECT_TRUE(g.stage.calls.empty());
    g.window.shellSets(kWaitRung);  // Play
    g.clickRung(0);
    EXPECT_EQ(g.game.state(), kClimb);
}

// Runs the game until the boy waits at the ladder with the tile of slot.
void carryToLadder(LoadedGame& g, int slot) {
    g.clickTile(slot);
    ASSERT_EQ(g.game.seltile, slot);
    for (int i = 0; i < 400 && g.game.state() != kWaitRung; ++i) g.tick();
    ASSERT_EQ(g.game.state(), kWaitRung);
}

// A double tap on a touch screen: the second tap on the same tile or rung within the
// double-click interval (500 ms here, 12 ticks and a half) is the same choice, charged once.
TEST(DabbitClicks, ADoubleTapIsOneChoice) {
    const struct {
        bool rung;
        int ticksBetween;
        int choices;
    } cases[] = {{false, 0, 1}, {false, 12, 1}, {false, 13, 2},
                 {true, 0, 1},  {true, 12, 1},  {true, 13, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rung ? "rung" : "tile") + ", " + std::to_string(c.ticksBetween) +
                     " ticks between");
        LoadedGame g;
        g.play({0, 1, 2, 3});
        g.tick();
        if (c.rung) {
            for (std::string& f : g.game.rungfits) f = "0123456";
            g.game.rungfits[2] = "";  // rung 2 takes no pair
            carryToLadder(g, 0);
        } else {
            for (std::string& f : g.game.rungfits) f = "0";  // only oo fits
        }
        const auto tap = [&] { c.rung ? g.clickRung(2) : g.clickTile(1); };
        g.stage.clear();
        tap();
        g.tick(c.ticksBetween);
        tap();
        EXPECT_EQ(g.stage.countOf("PlaySoundFile /P/sounds/wrong"), c.choices);
        // Each choice takes three boxes at once; a tick between takes the fourth.
        EXPECT_EQ(g.game.boxesleft, 20 - 3 * c.choices - (c.ticksBetween > 0 ? 1 : 0));
    }
}

TEST(DabbitClicks, RungClicksCountOnlyAtTheLadderFoot) {
    LoadedGame g;
    g.play({0, 1, 2, 3});
    g.tick();
    const int slot = g.acceptedSlot();
    ASSERT_GE(slot, 0);
    g.clickTile(slot);
    g.tick(5);
    const int r = g.acceptingRung();
    ASSERT_GE(r, 0);
    g.clickRung(r);  // the boy is still walking
    EXPECT_EQ(g.game.state(), kToTile);
    EXPECT_EQ(g.game.wordsdone, 0);
    for (int i = 0; i < 400 && g.game.state() != kWaitRung; ++i) g.tick();
    ASSERT_EQ(g.game.state(), kWaitRung);

    // A rung that does not take the pair: penalty, the boy keeps waiting.
    int wrong = -1;
    for (int q = 0; q < rungCount; ++q)
        if (g.game.rungfits[q].find(std::to_string(g.game.tiles[slot].frame)) == std::string::npos)
            wrong = q;
    if (wrong >= 0) {
        g.clickRung(wrong);
        EXPECT_EQ(g.game.state(), kWaitRung);
        EXPECT_EQ(g.game.boxesleft, 17);
    }

    g.stage.clear();
    g.clickRung(r);
    EXPECT_EQ(g.game.state(), kClimb);
    EXPECT_EQ(g.game.climbto, g.game.rungy[r] - 42);
    EXPECT_EQ(g.game.feet, 1);
    EXPECT_TRUE(g.game.rungtaken);
    EXPECT_EQ(g.game.wordsdone, 1);
    for (int q = 0; q < rungCount; ++q)
        EXPECT_EQ(g.stage.calls[q],
                  "MoveSprite " + std::to_string(g.game.quests[q].spr) + " 800 800 2");

    // A second rung while he climbs does nothing.
    g.tick(2);
    const auto madeBefore = g.game.madewords;
    for (int q = 0; q < rungCount; ++q) g.clickRung(q);
    EXPECT_EQ(g.game.madewords, madeBefore);
    EXPECT_EQ(g.game.wordsdone, 1);
    EXPECT_EQ(g.game.state(), kClimb);
}

TEST(DabbitClicks, RungHitBoxIsStrict) {
    LoadedGame g;
    g.play({0, 1});
    for (std::string& f : g.game.rungfits) f = "01";
    g.tick();
    carryToLadder(g, 0);
    clickPixel(g, 670, 408 + 10);  // on the left edge of rung 0
    EXPECT_EQ(g.game.clickrung, -1);
    clickPixel(g, 671, 408 + 1);
    EXPECT_EQ(g.game.clickrung, 0);
    EXPECT_EQ(g.game.state(), kClimb);
}

TEST(DabbitClicks, EveryTileAndRungChoiceIsLoggedAndTheRefusedOnesAreTheErrors) {
    LoadedGame g;
    g.window.seconds = 50;
    g.play({0, 1, 2, 3});
    // The question: each rung's word with its own pair.
    for (int r = 0; r < rungCount; ++r)
        EXPECT_EQ(g.window.shell.choicelog.offered()[size_t(r)],
                  g.game.heads[r] + g.game.table.digs[g.game.rungdig[r]] + g.game.tails[r])
            << r;
    for (std::string& f : g.game.rungfits) f = "0";  // only oo fits
    g.window.seconds = 52.5;
    g.clickTile(1);  // ee: no open word takes it
    g.window.seconds = 53;
    g.clickTile(0);         // oo
    g.window.seconds = 60;  // when he stands at the ladder with it
    for (int i = 0; i < 400 && g.game.state() != kWaitRung; ++i) g.tick();
    ASSERT_EQ(g.game.state(), kWaitRung);
    g.game.rungfits[3] = "1";  // rung 3 takes ee only now
    g.clickRung(3);
    g.window.seconds = 61.2;
    g.clickRung(0);
    const struct {
        int slot;
        const char* chosen;
        bool right;
        int tenths;
    } expected[] = {
        {-1, "ee", false, 25}, {-1, "oo", true, 30}, {3, "oo", false, 0}, {0, "oo", true, 12}};
    const std::vector<records::Choice>& logged = g.window.shell.choicelog.choices();
    ASSERT_EQ(logged.size(), std::size(expected));
    for (size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i].slot, expected[i].slot) << i;
        EXPECT_EQ(logged[i].chosen, expected[i].chosen) << i;
        EXPECT_EQ(logged[i].right, expected[i].right) << i;
        EXPECT_EQ(logged[i].tenths, expected[i].tenths) << i;
    }
    EXPECT_EQ(g.window.shell.choicelog.errcount(), 2);
}

}  // namespace
}  // namespace lexova::dabbit::testing
