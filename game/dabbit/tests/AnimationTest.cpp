// Tick traces of the animation against the recording stage: the exact sprite calls and sounds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LoadedDabbit.h"

namespace lexova::dabbit::testing {
namespace {

// One recorded MoveSprite call without its sprite number. The defaulted equality lets a test
// compare place and frame in one step.
struct Move {
    int x, y, frame;
    bool operator==(const Move&) const = default;
};
// Lets a failed comparison print a move as (152,449 f34).
std::ostream& operator<<(std::ostream& os, const Move& m) {
    return os << "(" << m.x << "," << m.y << " f" << m.frame << ")";
}

// Returns the sprite's moves in call order, read back from the recorded text. The space after the
// number in the prefix keeps sprite 1 from matching sprite 12.
std::vector<Move> movesOf(const lexova::testing::RecordingStage& stage, short spr) {
    std::vector<Move> out;
    for (const std::string& c :
         stage.callsStartingWith("MoveSprite " + std::to_string(spr) + " ")) {
        // "MoveSprite " is 11 characters long; the sprite number after it is read into index and
        // dropped.
        std::istringstream in(c.substr(11));
        int index;
        Move m{};
        in >> index >> m.x >> m.y >> m.frame;
        out.push_back(m);
    }
    return out;
}

std::string sound(const std::string& name) { return "PlaySoundFile /P/sounds/" + name; }

// A game whose every rung takes every pair, so any tile and rung can be chosen, after `ticks`
// ticks (one: the boy stands at his start).
LoadedGame& openGame(LoadedGame& g, int ticks = 1) {
    g.play({0, 1, 2, 3});
    // dabwords fills rungfits when it chooses the words, so the override has to follow play. The
    // string holds every pair's digit, which makes fitsPair accept any tile.
    for (std::string& f : g.game.rungfits) f = "0123456";
    g.tick(ticks);
    return g;
}

// Ticks up to the limit and stops as soon as the state is reached, with no tick at all if it
// already holds. The assertion leaves this helper alone, not the test that called it.
void tickUntil(LoadedGame& g, State state, int limit = 2000) {
    for (int i = 0; i < limit && g.game.state() != state; ++i) g.tick();
    ASSERT_EQ(g.game.state(), state);
}

TEST(DabbitAnimation, WaitingBoyStandsAtHisStartAndCyclesRowTwo) {
    LoadedGame g;
    openGame(g);
    // A waiting tick must put him back at his start, so these values may not show in any recorded
    // move.
    g.game.boyx = 5;  // wherever he was
    g.game.boyy = 5;
    g.stage.clear();
    g.tick(16);
    const auto moves = movesOf(g.stage, g.game.boysp1);
    // His place is (112, 523); row 2 is drawn at x = 112 * 2 - 72 = 152 and y = 523 - 74 = 449.
    // Row 2 begins at frame 2 * 16 = 32. The tick in openGame showed step 1, so the first move
    // here shows step 2, frame 34.
    ASSERT_EQ(moves.size(), 16u);
    // The load left step 0 and the first waiting tick showed step 1.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(moves[i], (Move{152, 449, 32 + (i + 2) % 16})) << i;
    EXPECT_EQ(g.stage.countOf("UpdateStage"), 16);
    // Floor steps at steps 4 and 12.
    EXPECT_EQ(g.stage.callsStartingWith("PlaySoundFile"),
              (std::vector<std::string>{sound("onefstep"), sound("twofstep")}));
}

struct CarryCase {
    int slot;
    int ticksFirst;  // ticks between Play and the click: 0 is a tile chosen at once
    // stopAt is his place beside the tile, jumpTo his place once he holds it, and ticks the carry
    // count at that moment. For slot 0 he stops at pixel 264 + 56 = 320, place 160; picking up
    // shifts him by -72 / 2 to 124, and the count starts at 18 - 6 * 16 = -78.
    int stopAt, jumpTo, ticks;
};

TEST(DabbitAnimation, TileWalkAndCarryForSlotsZeroAndThree) {
    for (const CarryCase c : {CarryCase{0, 2, 160, 124, -78}, CarryCase{3, 2, 256, 220, -30},
                              CarryCase{0, 0, 160, 124, -78}, CarryCase{3, 0, 256, 220, -30}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " after " + std::to_string(c.ticksFirst) +
                     " ticks");
        LoadedGame g;
        openGame(g, c.ticksFirst);
        g.clickTile(c.slot);
        ASSERT_EQ(g.game.state(), kToTile);
        const short tileSpr = g.game.tiles[c.slot].spr;
        const short tileFrame = g.game.tiles[c.slot].frame;
        g.stage.clear();
        int walked = 0;
        while (g.game.state() == kToTile) {
            g.tick();
            ++walked;
        }
        // He starts at place 112 and covers two places a tick: slot 0 takes (160 - 112) / 2 = 24
        // ticks and slot 3 takes 72.
        EXPECT_EQ(walked, (c.stopAt - 112) / 2) << "slot " << c.slot;
        const auto steps = movesOf(g.stage, g.game.boysp1);
        // The last move was drawn before the jump to the carrying place, so it still shows him at
        // stopAt with row 0's offset.
        EXPECT_EQ(steps.back().x, c.stopAt * 2 - 72);
        EXPECT_EQ(g.game.boyx, c.jumpTo);
        EXPECT_EQ(g.game.boyy, 446);
        EXPECT_EQ(g.game.ticks, c.ticks);
        // The whole walk holds a single move of the tile, the one that parks it off the stage when
        // he picks it up.
        EXPECT_EQ(g.stage.callsStartingWith("MoveSprite " + std::to_string(tileSpr) + " "),
                  std::vector<std::string>{"MoveSprite " + std::to_string(tileSpr) + " 800 800 0"});

        // The carry walk ends at boyx 328 whatever the slot.
        while (g.game.ticks < 24) g.tick();
        // From slot 0 the count runs from -78 to 24, 102 ticks at two places each: 124 + 204 =
        // 328. Slot 3 needs 54 ticks: 220 + 108 = 328.
        EXPECT_EQ(g.game.boyx, 328);
        EXPECT_EQ(g.game.boyy, 446);
        while (g.game.ticks < 40) g.tick();
        // The step up takes 16 ticks and changes both coordinates by two a tick: 328 + 32 = 360
        // and 446 - 32 = 414.
        EXPECT_EQ(g.game.boyx, 360);
        EXPECT_EQ(g.game.boyy, 414);

        g.stage.clear();
        tickUntil(g, kWaitRung);
        const auto lifted = movesOf(g.stage, tileSpr);
        ASSERT_EQ(lifted.size(), 7u);  // steps 8 to 14
        // At step 8 the tile is at x = 360 * 2 - 4 * 8 + 8 = 696 and y = 414 + 51 - 8 = 457; by
        // step 14 it has moved to (672, 451).
        EXPECT_EQ(lifted.front(), (Move{696, 457, tileFrame}));
        EXPECT_EQ(lifted.back(), (Move{672, 451, tileFrame}));
        const auto boy = movesOf(g.stage, g.game.boysp1);
        // The lift has 16 ticks, but the last one goes over to waiting without drawing him, so
        // steps 0 to 14 are seen.
        ASSERT_EQ(boy.size(), 15u);
        for (int s = 0; s < 15; ++s) EXPECT_EQ(boy[s], (Move{720 - 16, 414, 5 * 16 + s}));
        EXPECT_EQ(g.stage.countOf("ScaleSprite " + std::to_string(tileSpr) + " 100"), 7);
        EXPECT_EQ(g.stage.countOf("PlaySoundFile"), 0);  // no footsteps while lifting
        EXPECT_TRUE(g.game.ladderready);
        EXPECT_FALSE(g.game.rungtaken);
        // The question marks of the open rungs are set, not yet shown.
        for (int r = 0; r < rungCount; ++r)
            EXPECT_EQ(movesOf(g.stage, g.game.quests[r].spr).back(),
                      (Move{666, g.game.rungy[r] + 2, 0}));
    }
}

// The seeded game's sounds around a refused tile, by the tick they start at: "wrong" (0.85 s)
// is heard whole, the waiting boy's footsteps that would cut it off are skipped, and they sound
// again from the first step after its end.
TEST(DabbitAnimation, FootstepsWaitForTheWrongSound) {
    const struct {
        int wrongMillis;
        // After seven ticks he is at step 7, so the footstep of step 12 falls five ticks after the
        // click and the next ones follow every eight ticks.
        std::vector<int> steps;  // ticks from "wrong" to each footstep of the next 48
    } cases[] = {
        {0, {5, 13, 21, 29, 37, 45}},
        {300, {13, 21, 29, 37, 45}},
        {850, {29, 37, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("wrong of " + std::to_string(c.wrongMillis) + " ms");
        LoadedGame g(7);
        g.window.soundLengths["wrong"] = c.wrongMillis;
        g.play({0, 1, 2, 3});
        g.tick(7);
        for (std::string& f : g.game.rungfits) f = "0";  // only oo fits: ee is refused
        g.stage.clear();
        g.clickTile(1);
        // A refusal makes a sound and no sprite call, so the boy goes on with his waiting cycle
        // from the same step.
        ASSERT_EQ(g.stage.calls, std::vector<std::string>{sound("wrong")});
        std::vector<int> steps;
        for (int t = 1; t <= 48; ++t) {
            // Clearing before each tick ties every sound found below to tick t.
            g.stage.clear();
            g.tick();
            for (const std::string& call : g.stage.callsStartingWith("PlaySoundFile")) {
                EXPECT_TRUE(call == sound("onefstep") || call == sound("twofstep")) << call;
                steps.push_back(t);
            }
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(DabbitAnimation, QuestionMarksShowFifteenTicksAndHideFour) {
    LoadedGame g;
    openGame(g);
    // This has to be set before the tile is carried, because the marks are placed when he reaches
    // the ladder; the mark of a filled rung is parked instead.
    g.game.rungword[2] = "done";  // a rung that already holds a word
    g.clickTile(0);
    tickUntil(g, kWaitRung);
    EXPECT_EQ(movesOf(g.stage, g.game.quests[2].spr).back(), (Move{800, 800, 0}));
    g.stage.clear();
    std::vector<int> changes;  // tick numbers of each repaint, and the frame then
    std::vector<int> frames;
    for (int t = 1; t <= 60; ++t) {
        const size_t before = g.stage.calls.size();
        g.tick();
        // A waiting tick at the ladder that changes nothing makes no call at all, so a longer call
        // list marks a repaint.
        if (g.stage.calls.size() > before) {
            changes.push_back(t);
            frames.push_back(movesOf(g.stage, g.game.quests[0].spr).back().frame);
        }
    }
    // The marks come up at tick 15, stay for 15 ticks as frame 1, go blank for 4 as frame 0 and
    // come up again at 34: a cycle of 19 ticks.
    EXPECT_EQ(changes, (std::vector<int>{15, 30, 34, 49, 53}));
    EXPECT_EQ(frames, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(g.stage.countOf("MoveSprite " + std::to_string(g.game.quests[2].spr) + " "), 0);
    EXPECT_EQ(g.stage.countOf("MoveSprite " + std::to_string(g.game.boysp1) + " "), 0);
    EXPECT_EQ(g.stage.countOf("UpdateStage"), 5);
}

TEST(DabbitAnimation, ClimbToRungZeroAndRungThreePastesThePair) {
    struct Case {
        int rung, boyy, pasteY, ticks;
    };
    // He climbs 2 px a tick from 414 until he is within 4 px of the rung's target. Rung 0 has the
    // target 408 - 42 = 366, so he stops at 370 after 22 ticks; rung 3 has 63 - 42 = 21, so he
    // stops at 24 after 195.
    for (const Case c : {Case{0, 370, 410, 22}, Case{3, 24, 65, 195}}) {
        LoadedGame g;
        openGame(g);
        g.clickTile(2);
        tickUntil(g, kWaitRung);
        // A copy of the tile's record, taken before the climb, against which its return is
        // checked.
        const spriterec tile = g.game.tiles[2];
        g.clickRung(c.rung);
        ASSERT_EQ(g.game.state(), kClimb);
        g.stage.clear();
        int climbing = 0;
        while (g.game.state() == kClimb) {
            g.tick();
            ++climbing;
        }
        // The extra tick is the one that pastes the pair and moves on to kPlaced.
        EXPECT_EQ(climbing, c.ticks + 1);
        EXPECT_EQ(g.game.boyy, c.boyy);
        // The tile goes up with him, then the pair is pasted into the word.
        const auto carried = movesOf(g.stage, tile.spr);
        // One move for each climbing tick, plus the final move back to the row. The first shows
        // him already 2 px up, at 412.
        ASSERT_EQ(carried.size(), static_cast<size_t>(c.ticks + 1));
        EXPECT_EQ(carried[0], (Move{720 - 54, 412 + 39, tile.frame}));
        EXPECT_EQ(carried.back(), (Move{tile.x, tile.y, tile.frame}));  // back in its row
        // The pair is stamped with the sprite of tiles[7], in the rung's gap at x = 670 - 4 and y
        // = rungy + 2. The carried tile's own sprite is free to go back to its row.
        const std::string at = std::to_string(g.game.tiles[7].spr) + " 666 " +
                               std::to_string(c.pasteY) + " " + std::to_string(tile.frame);
        const std::string word = g.game.rungword[c.rung];
        const std::vector<std::string> expected{
            "MoveSprite " + at,
            "PasteSprite " + at,
            "MoveSprite " + std::to_string(tile.spr) + " " + std::to_string(tile.x) + " " +
                std::to_string(tile.y) + " " + std::to_string(tile.frame),
            "UpdateStage",
            "MoveSprite " + std::to_string(g.game.quests[0].spr) + " 800 800 2",
            "MoveSprite " + std::to_string(g.game.tiles[7].spr) + " 800 800 2",
            sound(word + ".wav")};
        // The last seven calls are compared in order: the stamping sprite must reach the gap
        // before it is pasted, and it is parked after the paste.
        EXPECT_EQ(std::vector<std::string>(g.stage.calls.end() - 7, g.stage.calls.end()), expected);
        // One head letter, a pair of two letters and one tail letter.
        EXPECT_EQ(word.size(), 4u);
        EXPECT_EQ(g.game.state(), kPlaced);
        // Ladder steps on the way up.
        EXPECT_GT(g.stage.countOf(sound("onelstep")), 0);
        EXPECT_EQ(g.stage.countOf(sound("onefstep")), 0);
    }
}

// Plays one word from a tile click to the state given.
void playWordUntil(LoadedGame& g, int slot, int rung, State state) {
    g.tick();  // a waiting tick lets go of the last tile
    g.clickTile(slot);
    tickUntil(g, kWaitRung);
    g.clickRung(rung);
    tickUntil(g, state);
}

TEST(DabbitAnimation, TheDiveStartsTheSplashOnItsOneTick) {
    // The lowest and the highest rung give the shortest and the longest fall; both must pass
    // through the splash band.
    for (int rung : {0, 3}) {
        LoadedGame g;
        openGame(g);
        playWordUntil(g, 1, rung, kDive);
        g.stage.clear();
        int splashTick = -1;
        std::vector<int> sprayTicks;  // ticks on which a splash frame is shown
        for (int t = 1; t <= 120; ++t) {
            // The count before the tick is compared with the count after it to tell whether this
            // tick showed a splash frame.
            const int sprays =
                g.stage.countOf("MoveSprite " + std::to_string(g.game.spraysp) + " ");
            // The state is read before the tick, since the tick that starts the splash or the swim
            // may change it.
            const bool diving = g.game.state() == kDive;
            g.tick();
            if (diving && splashTick < 0 && g.stage.countOf(sound("divesplash")) == 1) {
                splashTick = t;
                // splashStarts holds where boyy / 8 is 50, which is 400 to 407. The sound starts
                // on that tick while sprayfr is still -1, so no splash frame has been shown yet.
                EXPECT_GE(g.game.boyy, 400);
                EXPECT_LE(g.game.boyy, 407);
                EXPECT_EQ(g.game.sprayfr, -1);
            }
            if (diving && g.game.state() == kSwim1) {
                // The fall ends at the first place at or below 420, and the same tick starts the
                // first swimming sound.
                EXPECT_GE(g.game.boyy, 420);
                EXPECT_EQ(g.stage.countOf(sound("swim3")), 1);
            }
            if (g.stage.countOf("MoveSprite " + std::to_string(g.game.spraysp) + " ") > sprays)
                sprayTicks.push_back(t);
        }
        ASSERT_GT(splashTick, 0);
        // A second tick inside the band would start the sound again, so the count is taken over
        // all 120 ticks.
        EXPECT_EQ(g.stage.countOf(sound("divesplash")), 1);
        // The splash: frames 0 to 15 at (456, 412), one on every other walk from the next tick.
        const auto spray = movesOf(g.stage, g.game.spraysp);
        ASSERT_EQ(spray.size(), 16u);
        for (int f = 0; f < 16; ++f) EXPECT_EQ(spray[f], (Move{456, 412, f}));
        ASSERT_EQ(sprayTicks.size(), 16u);
        // Splash frames come on alternate ticks, so the first may follow the sound by one tick or
        // by two, depending on where the alternation stands.
        EXPECT_LE(sprayTicks.front() - splashTick, 2);
        EXPECT_GE(sprayTicks.front() - splashTick, 1);
        for (size_t i = 1; i < sprayTicks.size(); ++i)
            EXPECT_EQ(sprayTicks[i] - sprayTicks[i - 1], 2);
        // The counter rests on the last frame, 15, instead of going back to -1.
        EXPECT_EQ(g.game.sprayfr, 15);
    }
}

TEST(DabbitAnimation, FromTheRungToTheDiveTheBoyRunsAndLeaps) {
    LoadedGame g;
    openGame(g);
    playWordUntil(g, 0, 0, kPlaced);
    g.stage.clear();
    tickUntil(g, kDive);
    // placed 16 ticks, mount 6, poise 16, runoff 32, leap 16.
    EXPECT_EQ(g.stage.countOf("UpdateStage"), 16 + 6 + 16 + 32 + 16);
    EXPECT_EQ(g.game.boyy, 370 - 12 - 16);
    // The climb left him at place 360. The run's 32 ticks at two places each take off 64, and
    // another 32 are gone by the end of the leap, which leaves 264.
    EXPECT_EQ(g.game.boyx, 360 - 64 - 32);
    EXPECT_EQ(movesOf(g.stage, g.game.boysp1).back(), (Move{0, 1200, 0}));  // hidden for the leap
    const auto leap = movesOf(g.stage, g.game.boysp2);
    ASSERT_EQ(leap.size(), 16u);
    // The leap is the first row of the second sheet, whose frames count from 0 again, so the frame
    // equals the step.
    for (int s = 0; s < 16; ++s) EXPECT_EQ(leap[s].frame, s);
    EXPECT_EQ(g.stage.countOf(sound("runjump1")), 2 + 1);
    EXPECT_EQ(g.stage.countOf(sound("runjump2")), 2);
    EXPECT_EQ(g.stage.countOf(sound("runjump3")), 1);
}

TEST(DabbitAnimation, AfterAWordTheBoyReturnsToWaitForTheNextTile) {
    LoadedGame g;
    openGame(g);
    playWordUntil(g, 0, 0, kClimbOut);
    g.stage.clear();
    tickUntil(g, kWalkBack);
    EXPECT_EQ(g.stage.countOf("UpdateStage"), 48);  // rows 16, 17, 18 each 16 ticks
    // The climb out is drawn from the second sheet and the walk back from the first, so this sheet
    // has to go below the stage at the change or the boy would be seen twice.
    EXPECT_EQ(movesOf(g.stage, g.game.boysp2).back(), (Move{0, 1200, 0}));
    g.stage.clear();
    tickUntil(g, kWaitTile);
    const auto back = movesOf(g.stage, g.game.boysp1);
    ASSERT_EQ(back.size(), 46u);
    // The walk back runs straight through frames 0 to 45, across rows 0 and 1 and into row 2.
    for (int s = 0; s < 46; ++s) EXPECT_EQ(back[s].frame, s);
    g.tick();
    // Waiting starts its row afresh at step 0, frame 32, not at the frame after 45. The same tick
    // sets seltile to -1, which is why playWordUntil ticks once before it clicks.
    EXPECT_EQ(movesOf(g.stage, g.game.boysp1).back(), (Move{152, 449, 32}));
    EXPECT_EQ(g.game.seltile, -1);
}

TEST(DabbitAnimation, FourthWordEndsInCheerAndA205TickDolphin) {
    LoadedGame g;
    openGame(g);
    // Words 0 to 2 each use their own tile and rung, so no rung is already filled and no pair is
    // used twice.
    for (int word = 0; word < 3; ++word) playWordUntil(g, word, word, kWaitTile);
    EXPECT_EQ(g.game.wordsdone, 3);
    playWordUntil(g, 3, 3, kClimbOut);
    g.stage.clear();
    tickUntil(g, kCheer);
    EXPECT_EQ(g.stage.countOf(sound("yeeha2")), 1);

    g.stage.clear();
    int cheerTicks = 0;
    while (g.game.state() == kCheer) {
        g.tick();
        ++cheerTicks;
    }
    // The cheer lasts 20 ticks although the boy has 16 cheering frames, which start at 11 * 16 =
    // 176; he is then put below the stage before the dolphin comes.
    EXPECT_EQ(cheerTicks, 20);
    const auto cheering = movesOf(g.stage, g.game.boysp1);
    ASSERT_EQ(cheering.size(), 17u);  // 16 cheer frames, then hidden
    for (int i = 0; i < 16; ++i) EXPECT_EQ(cheering[i].frame, 176 + i);
    EXPECT_EQ(cheering.back(), (Move{0, 1200, 0}));
    EXPECT_EQ(g.stage.countOf(sound("endtunec.wav")), 5);
    EXPECT_EQ(g.game.state(), kDolphinSwim);

    g.stage.clear();
    int swimTicks = 0;
    // The limit ends the loop if no end of game is ever reported, so that a failure shows up as a
    // wrong count.
    while (g.window.ends.empty() && swimTicks < 1000) {
        g.tick();
        ++swimTicks;
    }
    // The swim is 24 steps to the right and then laps of 65, so 205 steps stop it during the third
    // lap.
    EXPECT_EQ(swimTicks, 205);
    EXPECT_EQ(g.window.ends, std::vector<records::GameEnd>{records::GameEnd::Won});
    const auto dolphin = movesOf(g.stage, g.game.dolphsp);
    ASSERT_EQ(dolphin.size(), 205u);
    EXPECT_EQ(dolphin[0], (Move{108, 378, 0}));
    // Sixteen steps of 2 px and eight of 7 px give 32 + 56 = 88.
    EXPECT_EQ(dolphin[23], (Move{106 + 88, 378, 23}));
    // Each quarter of the lap is 16 steps of 6 px across and 1 px up or down: 88 + 96 = 184, and
    // 16 px higher.
    EXPECT_EQ(dolphin[39], (Move{106 + 184, 378 - 16, 39}));
    EXPECT_EQ(dolphin[55], (Move{106 + 88, 378 - 32, 55}));
    EXPECT_EQ(dolphin[71], (Move{106 - 8, 378 - 16, 71}));
    EXPECT_EQ(dolphin[87], (Move{106 + 88, 378, 87}));
    // The step that closes the lap moves nothing and sets the frame back to 23, so this place
    // repeats the one before it.
    EXPECT_EQ(dolphin[88], (Move{106 + 88, 378, 23}));  // the lap starts again
    EXPECT_EQ(dolphin[88 + 65], (Move{106 + 88, 378, 23}));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(g.window.gamerec.word(slot).size(), 4u);
}

TEST(DabbitAnimation, TimeRunningOutAfterTheFourthWordStillEndsWonWithTheDolphin) {
    // The last box is about to go when the fourth word is placed, while he dives, while he
    // cheers, and while the dolphin swims.
    for (const State at : {kPlaced, kDive, kCheer, kDolphinSwim}) {
        SCOPED_TRACE(at);
        LoadedGame g;
        openGame(g);
        for (int word = 0; word < 3; ++word) playWordUntil(g, word, word, kWaitTile);
        playWordUntil(g, 3, 3, at);
        ASSERT_EQ(g.game.wordsdone, 4);
        // These three values leave one box with its time used up. In a game with words still to
        // make, the next tick would end it as lost.
        g.game.boxesleft = 1;
        g.game.lastred = 1;
        g.game.clockticks = g.game.boxticks;  // the next tick of a running clock ends the game
        // A copy, because the comparison needs the boxes as they were before the remaining ticks.
        const auto red = g.window.red;
        g.stage.clear();
        int ticks = 0;
        while (g.window.ends.empty() && ticks < 1000) {
            g.tick();
            ++ticks;
        }
        // The list holds exactly one entry, so the used-up time neither ends the game as lost nor
        // reports a second end.
        EXPECT_EQ(g.window.ends, std::vector<records::GameEnd>{records::GameEnd::Won});
        EXPECT_EQ(g.window.label1, "");
        EXPECT_EQ(g.window.red, red) << "the time boxes stand still";
        EXPECT_EQ(g.game.dolphtotal, 205) << "the dolphin swam its whole way";
    }
}

TEST(DabbitAnimation, NextGameStartsWithNoOldQuestionMarkOrSplash) {
    enum class End { stop, timeOut };
    enum class Where { atTheLadder, midSplash };
    for (const End end : {End::stop, End::timeOut}) {
        for (const Where where : {Where::atTheLadder, Where::midSplash}) {
            SCOPED_TRACE(std::string(end == End::stop ? "Stop" : "time out") +
                         (where == Where::atTheLadder ? " at the ladder" : " mid-splash"));
            LoadedGame g;
            openGame(g);
            if (where == Where::atTheLadder) {
                g.clickTile(0);
                tickUntil(g, kWaitRung);
                // The marks first come up on the fifteenth tick at the ladder; with fewer, there
                // would be none on show to be left over.
                g.tick(15);  // the marks are up
            } else {
                playWordUntil(g, 1, 0, kDive);
                // Stops while the splash shows one of frames 0 to 13, so it still has frames to
                // come when the game ends. The bound of 100 ticks keeps the search finite, and the
                // assertions below confirm that it was found.
                for (int t = 0; t < 100 && !(g.game.sprayfr >= 0 && g.game.sprayfr < 14); ++t)
                    g.tick();
                ASSERT_GE(g.game.sprayfr, 0);
                ASSERT_LT(g.game.sprayfr, 14);
            }
            if (end == End::stop) {
                g.window.shell.endofgame(2);
            } else {
                g.game.boxesleft = 1;
                g.game.lastred = 1;
                g.game.clockticks = g.game.boxticks;
                g.tick();
                // With words still to make, the primed clock ends the game as lost on this tick.
                ASSERT_EQ(g.window.ends, std::vector<records::GameEnd>{records::GameEnd::Lost});
            }

            // Cleared before play, so the calls that start the new game are counted as well.
            g.stage.clear();
            g.play({0, 1, 2, 3});
            for (const spriterec& quest : g.game.quests)
                EXPECT_EQ(movesOf(g.stage, quest.spr), (std::vector<Move>{{800, 800, 0}}));
            EXPECT_EQ(movesOf(g.stage, g.game.spraysp), (std::vector<Move>{{800, 800, 0}}));
            g.tick(100);  // the boy waits for a tile: nothing of the last game comes back
            // The one call is the parking at the start; a splash that ran on from the last game
            // would add more during these 100 ticks.
            EXPECT_EQ(g.stage.countOf("MoveSprite " + std::to_string(g.game.spraysp) + " "), 1);
            for (const spriterec& quest : g.game.quests)
                EXPECT_EQ(g.stage.countOf("MoveSprite " + std::to_string(quest.spr) + " "), 1);
        }
    }
}

TEST(DabbitAnimation, PauseFreezesTheBoyAndPlayResumesAtTheSameStep) {
    LoadedGame g;
    openGame(g);
    playWordUntil(g, 0, 0, kRunOff);
    g.tick(5);
    const short step = g.game.step, boyx = g.game.boyx;
    // A pause has two parts, the clock switched off and the state set to kPaused. Resuming
    // reverses both and gives back the state he was in.
    g.window.shell.clockon = false;
    g.window.shellSets(kPaused);
    g.stage.clear();
    g.tick(50);
    // Not even UpdateStage may be called while the game is paused.
    EXPECT_TRUE(g.stage.calls.empty());
    EXPECT_EQ(g.game.step, step);
    g.window.shell.clockon = true;
    g.window.shellSets(kRunOff);
    g.tick();
    // The first tick after the pause is the very next step of the run: one step on and two places
    // to the left, as if the 50 paused ticks had not happened.
    EXPECT_EQ(g.game.step, step + 1);
    EXPECT_EQ(g.game.boyx, boyx - 2);
}

}  // namespace
}  // namespace lexova::dabbit::testing
