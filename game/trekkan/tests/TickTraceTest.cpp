// Tick traces of the Trekkan state machine on a recording stage.

#include <algorithm>
#include <string>
#include <vector>

#include "TrekkanFixture.h"
#include "trekkan/game/TrekkanStates.h"

namespace lexova::trekkan::testing {
namespace {

using Calls = std::vector<std::string>;

// Spells a sprite move the way the recording stage stores it, frame last, so that expected traces
// compare as plain text: move(18, 120, 422, 17) gives "MoveSprite 18 120 422 17".
std::string move(short sprite, int x, int y, int frame) {
    return "MoveSprite " + std::to_string(sprite) + " " + std::to_string(x) + " " +
           std::to_string(y) + " " + std::to_string(frame);
}

// A sprite's number is its place in this list, counted from 1: gover.gif comes first and is
// kGover, th.gif comes fourteenth and is kFirstBlock. The whole list is compared in order because
// a sprite created in between would shift the later numbers.
TEST_F(TrekkanTest, LoadCreatesTheSpritesInTheirOrder) {
    game.loadscene("/p/trk/pics/");
    const Calls expected = {
        "LoadScrollingBackground /p/trk/pics/trke.gif 0 800 600",
        "CreateSprite /p/trk/pics/gover.gif 303 47",
        "CreateSprite /p/trk/pics/lets1b.gif 50 35",
        "CreateSprite /p/trk/pics/lets2b.gif 70 35",
        "CreateSprite /p/trk/pics/trkquest.gif 39 27",
        "CreateSprite /p/trk/pics/rope1.gif 172 172",
        "CreateSprite /p/trk/pics/lropeb.gif 231 216",
        "CreateSprite /p/trk/pics/rope2.gif 176 176",
        "CreateSprite /p/trk/pics/rope2.gif 176 176",
        "CreateSprite /p/trk/pics/climb2cop.gif 72 80",
        "CreateSprite /p/trk/pics/climb2cop.gif 72 80",
        "CreateSprite /p/trk/pics/wheel2.gif 35 70",
        "CreateSprite /p/trk/pics/trees.gif 472 218",
        "CreateSprite /p/trk/pics/camg.gif 175 140",
        "CreateSprite /p/trk/pics/th.gif 72 36",
        "CreateSprite /p/trk/pics/ch.gif 72 36",
        "CreateSprite /p/trk/pics/sh.gif 72 36",
        "CreateSprite /p/trk/pics/wh.gif 72 36",
        "CreateSprite /p/trk/pics/allboy1.gif 84 150",
        "CreateSprite /p/trk/pics/allboy1.gif 84 150",
        "Fps 1",
    };
    EXPECT_EQ(stage.calls, expected);
    EXPECT_EQ(game.blocks[3].sprite, kFirstBlock + 3);
    EXPECT_EQ(game.boyb, kBoyB);
    EXPECT_EQ(game.homex, (std::array<short, 4>{230, 366, 502, 638}));
    // The slots climb 36 pixels apiece, from 320 for the first to 320 - 3 * 36 = 212 for the last.
    EXPECT_EQ(game.sloty, (std::array<short, 4>{320, 284, 248, 212}));
}

TEST_F(TrekkanTest, StartgameRebuildsTheSceneForTheOpening) {
    game.loadscene("/p/trk/pics/");
    shell.choicelog.choose(0, "th", false);  // left over: each game starts without errors
    stage.clear();
    game.startgame(0);
    const Calls expected = {
        "LoadScrollingBackground /p/trk/pics/trke.gif -1 800 600",
        "ScaleSprite 12 90",
        "MoveSprite 12 254 310 0",
        "PasteSprite 12 254 310 0",
        "MoveSprite 12 800 238 0",
        "MoveSprite 1 800 0 0",    // the banner off the stage
        "MoveSprite 4 800 150 0",  // and the question mark
        "ScaleSprite 14 120",
        "ScaleSprite 15 120",
        "ScaleSprite 16 120",
        "ScaleSprite 17 120",
        "MoveSprite 5 228 38 0",
        "MoveSprite 6 -1 196 0",
        "MoveSprite 7 398 34 0",
        "MoveSprite 8 398 34 0",
        "MoveSprite 11 382 34 0",
        // climbdo: both climbers on the rope, the wheel, the two moving rope pieces
        "MoveSprite 9 498 148 3",
        "MoveSprite 11 382 34 0",
        "MoveSprite 6 -1 196 0",
        "MoveSprite 10 530 180 3",
        "MoveSprite 11 382 34 0",
        "MoveSprite 8 398 34 0",
        "Fps 25",
        "UpdateStage",
    };
    EXPECT_EQ(stage.calls, expected);
    EXPECT_EQ(shell.gamestate, State::kOpening);
    EXPECT_EQ(game.blocks[2].x, 28);
    EXPECT_EQ(shell.running, 0);
    EXPECT_EQ(shell.choicelog.errcount(), 0);
    EXPECT_TRUE(shell.choicelog.choices().empty());
}

TEST_F(TrekkanTest, OpeningTakesTwoTicksPerCamel) {
    load();
    stage.clear();
    const int xs[] = {262, 398, 534, 670};
    for (short camel = 0; camel < 4; ++camel) {
        const int camelx = 218 + 136 * camel;
        const short frameNo = static_cast<short>(18 - camel);
        const short block = static_cast<short>(kFirstBlock + camel);
        stage.clear();
        tick();
        EXPECT_EQ(stage.calls, (Calls{move(kCamel, camelx, 425, frameNo),
                                      move(block, xs[camel], 390, 0), "UpdateStage"}))
            << "camel " << camel << " arrives";
        stage.clear();
        tick();
        EXPECT_EQ(
            stage.calls,
            (Calls{move(kCamel, camelx, 425, frameNo), move(block, xs[camel], 390, 0),
                   "PasteSprite 13 " + std::to_string(camelx) + " 425 " + std::to_string(frameNo),
                   "UpdateStage"}))
            << "camel " << camel << " is pasted";
    }
    EXPECT_EQ(game.camelframes, (std::array<short, 4>{18, 17, 16, 15}));
    EXPECT_EQ(shell.gamestate, State::kIdle);
    EXPECT_EQ(panelsShown, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"trkblank"}));

    stage.clear();
    tick(50);
    EXPECT_TRUE(stage.calls.empty()) << "idle: nothing moves";
}

TEST_F(TrekkanTest, PlayPastesTheCamelsAndTheQuestion) {
    load();
    runOpening();
    stage.clear();
    game.startgame(1);
    for (short i = 0; i < 4; ++i) {
        const int camelx = 218 + 136 * i;
        const std::string at = " " + std::to_string(camelx) + " 425 " + std::to_string(18 - i);
        EXPECT_EQ(stage.countOf("MoveSprite 13" + at), 1);
        EXPECT_EQ(stage.countOf("PasteSprite 13" + at), 1);
        EXPECT_EQ(stage.countOf(move(static_cast<short>(kFirstBlock + i), camelx + 44, 390, 0)), 1);
    }
    stage.clear();
    game.newgame();
    // Four endings of three calls each (move, paste, move away) and one UpdateStage make 13.
    ASSERT_EQ(stage.calls.size(), 13u);
    for (short i = 0; i < 4; ++i) {
        const short f = words.findlet(words.slotend[i]);
        // The letter sheets are sprites 2 and 3, and `sheet` is the offset from the first. Each
        // ending stands 36 pixels right of and above the one before, so slot 3 is at 212 + 108 =
        // 320 and 323 - 108 = 215.
        const std::string sprite = std::to_string(2 + words.sheet);
        const std::string at = " " + std::to_string(212 + 36 * i) + " " +
                               std::to_string(323 - 36 * i) + " " + std::to_string(f);
        EXPECT_EQ(stage.calls[3 * i], "MoveSprite " + sprite + at);
        EXPECT_EQ(stage.calls[3 * i + 1], "PasteSprite " + sprite + at);
        EXPECT_EQ(stage.calls[3 * i + 2], "MoveSprite " + sprite + " 800 600 " + std::to_string(f));
    }
    EXPECT_EQ(stage.calls.back(), "UpdateStage");
}

TEST_F(TrekkanTest, WalkInDrawsTwentyNineSteps) {
    load();
    runOpening();
    play();
    stage.clear();
    sounds.clear();
    EXPECT_EQ(tickWhile(State::kWalkIn), 30);
    const Calls boyA = stage.callsStartingWith("MoveSprite 18 ");
    ASSERT_EQ(boyA.size(), 29u);
    for (int step = 0; step < 29; ++step) {
        const int x = 738 - 4 * (step + 1);
        const int column = step % 16;  // from 17 the column wraps to 0 at the first step
        EXPECT_EQ(boyA[step], move(kBoyA, x + 20, 422, 16 + column)) << "step " << step;
    }
    EXPECT_EQ(stage.callsStartingWith("MoveSprite 19 ").back(), move(kBoyB, 622 + 104, 422, 28));
    EXPECT_EQ(stage.countOf("UpdateStage"), 29);
    EXPECT_EQ(game.boyx, 618);
    EXPECT_EQ(shell.gamestate, State::kWaiting);
    EXPECT_EQ(sounds, (std::vector<std::string>{"walk", "walk"}));
}

// A game lost after one word leaves its question mark at slot 1; the next Play puts it off the
// stage until the boys have walked in and the new question is asked.
TEST_F(TrekkanTest, NoQuestionMarkDuringTheWalkIn) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    clickBlock(rightBlock());
    for (int t = 0; t < 5000 && shell.gamestate != State::kWaiting; ++t) tick();
    tick(3);
    ASSERT_EQ(stage.callsStartingWith("MoveSprite 4 ").back(), move(kQuest, 198, 288, 1));
    shell.endofgame(2);  // Stop

    stage.clear();
    play();
    const int walkIn = tickWhile(State::kWalkIn);
    const Calls quest = stage.callsStartingWith("MoveSprite 4 ");
    ASSERT_FALSE(quest.empty());
    EXPECT_EQ(quest.front(), move(kQuest, 800, 150, 0));
    EXPECT_EQ(stage.countOf("MoveSprite 4 "), 1) << "not drawn during the " << walkIn << " ticks";
    tick();
    EXPECT_EQ(stage.callsStartingWith("MoveSprite 4 ").back(), move(kQuest, 162, 324, 1));
}

// The clock also runs while the game is idle. Without the reset in Play, a child who waited 3000
// ticks before starting would have most of the 4000-tick limit used up already.
TEST_F(TrekkanTest, PlayStartsWithAClearedClock) {
    load();
    runOpening();
    tick(3000);  // idle before Play
    EXPECT_GT(game.clock, 3000);
    play();
    EXPECT_EQ(game.clock, 0);
    EXPECT_EQ(game.timelimit, 4000);
}

TEST_F(TrekkanTest, WaitingBlinksTheQuestionMarkEveryFifteenTicks) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    stage.clear();
    tick(31);
    const Calls quest = stage.callsStartingWith("MoveSprite 4 ");
    ASSERT_EQ(quest.size(), 31u);
    for (int t = 0; t < 31; ++t) {
        // The division is by whole numbers: ticks 1 to 14 give 0 and show frame 1, ticks 15 to 29
        // give 1 and show frame 0, and tick 30 brings frame 1 back. The mark is moved on every
        // tick, not just when its frame changes.
        const int frameNo = (t + 1) / 15 % 2 == 0 ? 1 : 0;
        EXPECT_EQ(quest[t], move(kQuest, 162, 324, frameNo)) << "tick " << t + 1;
    }
}

TEST_F(TrekkanTest, AcceptedAnswerRunsFromTheClickToRest) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    sounds.clear();
    stage.clear();

    const short j = rightBlock();
    ASSERT_GE(j, 0);
    const std::string word = words.beginnings[j] + words.slotend[0];
    const short block = static_cast<short>(kFirstBlock + j);
    clickBlock(j);
    EXPECT_EQ(shell.gamestate, State::kWalkToBlock);
    EXPECT_EQ(stage.calls, (Calls{move(kQuest, 162, 324, 1), "UpdateStage", "Fps 25"}));
    EXPECT_EQ(game.active, j);
    EXPECT_EQ(game.targetx, game.homex[j] - 20);

    std::vector<short> visited = {shell.gamestate};
    std::vector<int> ticksIn(11, 0);
    for (int t = 0; t < 5000 && shell.gamestate != State::kWaiting; ++t) {
        ++ticksIn[shell.gamestate];
        tick();
        if (shell.gamestate != visited.back()) visited.push_back(shell.gamestate);
    }
    EXPECT_EQ(visited, (std::vector<short>{1, 2, 3, 4, 5, 6, 7, 8, 0}));

    // Lift: 15 bending ticks, 13 lowering ticks of 4 pixels, one tick that ends it.
    EXPECT_EQ(ticksIn[code(State::kLift)], 29);
    // The boys carry from the block's place to -30, 4 pixels at the front, 2 at the back.
    EXPECT_EQ(ticksIn[code(State::kCarry)], (game.homex[j] - 20 - 70) / 4 + 1 + 48 + 1);
    EXPECT_EQ(ticksIn[code(State::kLowerOntoRope)], 13);
    EXPECT_EQ(ticksIn[code(State::kHoist)], 26);
    EXPECT_EQ(ticksIn[code(State::kIntoSlot)], 20);
    EXPECT_EQ(ticksIn[code(State::kRest)], 16);

    // The sounds in order: lift, brick, the word (footsteps in between).
    std::vector<std::string> events;
    std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(events),
                 [](const std::string& s) { return s != "walk" && s != "squeak"; });
    EXPECT_EQ(events, (std::vector<std::string>{"lift", "brick", word}));

    // Placed in slot 0 and written into the record; the live block is back on its camel.
    EXPECT_EQ(stage.countOf("PasteSprite " + std::to_string(block) + " 140 319 0"), 1);
    EXPECT_EQ(gamerec.word(0), word);
    EXPECT_EQ(words.madewords, std::vector<std::string>{word});
    EXPECT_EQ(stage.callsStartingWith("MoveSprite " + std::to_string(block) + " ").back(),
              move(block, game.homex[j] + 26, 390, 0));
    EXPECT_EQ(game.blocks[j].scale, 120);

    // The hoist wound the rope 25 steps; the walk back unwound all of it.
    EXPECT_EQ(stage.countOf("MoveSprite 9 "), 2 * 25);
    EXPECT_EQ(game.climbers[0].x, scene::kRopeUnwoundX);
    EXPECT_EQ(game.wheelframe, 0);

    // At rest: the boys stand at 210 or a little right of it, full size, ready for slot 1.
    EXPECT_GE(game.boyx, 210);
    EXPECT_LT(game.boyx, 214);
    EXPECT_EQ(game.boyy, 422);
    EXPECT_EQ(game.boyscale, 100);
    EXPECT_EQ(game.boystep, 4);
    EXPECT_EQ(game.active, -1);
    EXPECT_EQ(game.wordno, 1);
    EXPECT_EQ(shell.gamestate, State::kWaiting);
}

// A spoken word or the wrong sound is heard whole: a footstep that would cut it off is skipped,
// and the steps sound again from the first walk cycle after its end (16 ticks a cycle, 40 ms a
// tick). The word is followed by the rest's 16 ticks and the walk back, whose first tick ends a
// cycle; "trkwrong" here comes at the walk-in's second tick, whose next step is 15 ticks on and
// its last.
TEST_F(TrekkanTest, FootstepsWaitForTheWordAndTheWrongSound) {
    const struct {
        bool word;      // a word; else "trkwrong" in the walk-in
        int millis;     // its length
        int nextSound;  // ticks from it to the next sound, -1 for none before the boys stop
    } cases[] = {
        {true, 600, 17},  {true, 680, 17},  {true, 760, 33},
        {true, 1400, 49}, {false, 600, 15}, {false, 850, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word ? "word" : "trkwrong") + " of " + std::to_string(c.millis) +
                     " ms");
        LoadedTrekkan g;
        g.load();
        g.runOpening();
        g.play();
        std::string spoken = "trkwrong";
        if (c.word) {
            g.tickWhile(State::kWalkIn);
            const short j = g.rightBlock();
            spoken = g.words.beginnings[j] + g.words.slotend[0];
            g.clickBlock(j);
        } else {
            g.tick(2);
        }
        g.soundLengths[spoken] = c.millis;
        g.sounds.clear();
        if (!c.word) g.clickBlock(g.wrongBlock());

        // The tick of every sound from here until the boys stand waiting.
        std::vector<std::pair<int, std::string>> heard;
        for (int t = 0; t < 2000 && (t == 0 || g.shell.gamestate != State::kWaiting); ++t) {
            if (t > 0) g.tick();
            for (const std::string& sound : g.sounds) heard.emplace_back(t, sound);
            g.sounds.clear();
        }
        const auto said = std::find_if(heard.begin(), heard.end(),
                                       [&](const auto& h) { return h.second == spoken; });
        ASSERT_NE(said, heard.end());
        const int next = said + 1 == heard.end() ? -1 : (said + 1)->first - said->first;
        EXPECT_EQ(next, c.nextSound);
        if (next >= 0) {
            EXPECT_EQ((said + 1)->second, "walk");
        }
    }
}

TEST_F(TrekkanTest, WhBlockFirstLiftsAtTheNextTick) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    // A question whose first slot takes "wh": "what".
    words.slotend[0] = "at";
    words.slotbegins[0] = "chthwh";
    clickBlock(3);
    ASSERT_EQ(shell.gamestate, State::kWalkToBlock);
    sounds.clear();
    tick();
    EXPECT_EQ(shell.gamestate, State::kLift);
    EXPECT_EQ(sounds, (std::vector<std::string>{"lift"}));
}

TEST_F(TrekkanTest, ClicksThatAreNotAnswers) {
    load();
    runOpening();

    // No game running: ignored.
    clickBlock(0);
    EXPECT_EQ(shell.gamestate, State::kIdle);

    play();
    tickWhile(State::kWalkIn);
    const std::int64_t clockBefore = game.clock;
    const struct {
        short x;
        short y;
    } misses[] = {
        {370, 410},  // between the "th" and "ch" blocks
        {300, 480},  // on the "th" camel, below its block
        {262, 410},  // the edges of the box are outside it
        {348, 410}, {300, 390}, {300, 433},
    };
    for (const auto& m : misses) {
        game.clickstage(m.x, m.y);
        EXPECT_EQ(shell.gamestate, State::kWaiting) << m.x << "," << m.y;
    }
    EXPECT_TRUE(sounds.empty() || sounds.back() != "trkwrong");
    EXPECT_EQ(game.clock, clockBefore);

    // Just inside the box of the "th" block: x 263..347, y 391..432.
    words.slotend[0] = "an";
    words.slotbegins[0] = "th";
    game.clickstage(263, 391);
    EXPECT_EQ(shell.gamestate, State::kWalkToBlock);
    EXPECT_EQ(game.active, 0);

    // A block in motion: further clicks are ignored.
    tick(3);
    clickBlock(1);
    EXPECT_EQ(game.active, 0);
    EXPECT_EQ(words.madewords, std::vector<std::string>{"than"});
}

TEST_F(TrekkanTest, RefusedClicksCostTheirPenaltyAndStartAFallAtLevelFive) {
    load();
    shell.skill = 4;
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    EXPECT_EQ(game.timelimit, 1600);
    const std::int64_t before = game.clock;
    clickBlock(wrongBlock());
    clickBlock(otherWrongBlock());
    EXPECT_EQ(game.clock, before + 5000);
    EXPECT_EQ(shell.gamestate, State::kWaiting);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "trkwrong"), 2);
    sounds.clear();
    tick();
    EXPECT_TRUE(game.losing);
    EXPECT_EQ(sounds.front(), "help");

    // Clicks wait until the climber has gone.
    clickBlock(rightBlock());
    EXPECT_EQ(shell.gamestate, State::kWaiting);
    EXPECT_EQ(game.active, -1);
}

TEST_F(TrekkanTest, EveryChoiceIsLoggedAndTheRefusedOnesAreTheErrors) {
    load();
    runOpening();
    seconds = 100;
    play();
    // The question: each slot's drawn beginning before its ending.
    for (short i = 0; i < kSlots; ++i) {
        const std::string& word = shell.choicelog.offered()[size_t(i)];
        EXPECT_EQ(word.substr(2), words.slotend[size_t(i)]) << i;
        EXPECT_NE(std::find(words.beginnings.begin(), words.beginnings.end(), word.substr(0, 2)),
                  words.beginnings.end())
            << word;
    }
    seconds = 101;
    tickWhile(State::kWalkIn);  // the question is put when the boys wait for the answer
    seconds = 103.44;
    const short wrong = wrongBlock();
    clickBlock(wrong);
    seconds = 104;
    tick(13);  // past the double-click interval: a second answer, not a double tap
    clickBlock(wrong);
    const short right = rightBlock();
    seconds = 106.5;
    clickBlock(right);
    const std::vector<records::Choice> expected = {
        {0, words.beginnings[size_t(wrong)], false, 24},
        {0, words.beginnings[size_t(wrong)], false, 30},
        {0, words.beginnings[size_t(right)], true, 55},
    };
    ASSERT_EQ(shell.choicelog.choices().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const records::Choice& c = shell.choicelog.choices()[i];
        EXPECT_EQ(
            std::tie(c.slot, c.chosen, c.right, c.tenths),
            std::tie(expected[i].slot, expected[i].chosen, expected[i].right, expected[i].tenths))
            << i;
    }
    EXPECT_EQ(shell.choicelog.errcount(), 2);
    // A click off the blocks is no choice.
    game.clickstage(5, 5);
    EXPECT_EQ(shell.choicelog.choices().size(), expected.size());
}

// A double tap on a touch screen: the second tap on the same block within the double-click
// interval (500 ms here, 12 ticks and a half) is the same answer and costs nothing more.
TEST_F(TrekkanTest, ADoubleTapIsOneAnswer) {
    const struct {
        int ticksBetween;
        bool sameBlock;
        int answers;
    } cases[] = {{0, true, 1}, {12, true, 1}, {13, true, 2}, {0, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticksBetween) + " ticks between" +
                     (c.sameBlock ? "" : ", another block"));
        LoadedTrekkan g;
        g.load();
        g.runOpening();
        g.play();
        g.tickWhile(State::kWalkIn);
        const short first = g.wrongBlock();
        const short second = c.sameBlock ? first : g.otherWrongBlock();
        ASSERT_NE(first, g.otherWrongBlock()) << "two wrong blocks in the seeded question";
        const std::int64_t before = g.game.clock;
        g.clickBlock(first);
        g.tick(c.ticksBetween);
        g.clickBlock(second);
        EXPECT_EQ(std::count(g.sounds.begin(), g.sounds.end(), "trkwrong"), c.answers);
        EXPECT_EQ(g.game.clock, before + c.ticksBetween + 500 * c.answers);
    }
}

TEST_F(TrekkanTest, ClockHoldsAnyNumberOfPenalties) {
    load();
    shell.skill = 4;
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    const std::int64_t before = game.clock;
    for (int i = 0; i < 40; ++i) game.donewrong();  // 100000 ticks of penalty
    EXPECT_EQ(game.clock, before + 40 * 2500);
    tick();
    EXPECT_TRUE(game.losing) << "the limit is passed, not wrapped below it";
}

TEST_F(TrekkanTest, TwoFallsEndInTheBannerAndEndofgameOne) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    sounds.clear();

    // First fall: the lower climber (sprite 10).
    int waited = 0;
    while (!game.losing && waited < 5000) {
        tick();
        ++waited;
    }
    EXPECT_EQ(game.clock, 4001);
    EXPECT_EQ(sounds.back(), "help");
    stage.clear();
    int fallTicks = 1;  // the tick that noticed the limit already moved the climber
    while (game.losing) {
        tick();
        ++fallTicks;
    }
    const Calls lower = stage.callsStartingWith("MoveSprite 10 ");
    ASSERT_FALSE(lower.empty());
    for (std::size_t t = 1; t < lower.size(); ++t) {
        const std::vector<int> a = fieldsOf(lower[t - 1]);
        const std::vector<int> b = fieldsOf(lower[t]);
        EXPECT_EQ(b[1] - a[1], 14) << "12 pixels a tick, plus the rope winding 2";
        EXPECT_EQ(b[2] - a[2], 12) << "10 pixels a tick, plus the rope winding 2";
    }
    EXPECT_GT(fieldsOf(lower.back())[1], 800);
    EXPECT_EQ(fallTicks, 20);
    EXPECT_EQ(game.climbersleft, 0);
    EXPECT_EQ(game.clock, 0);
    EXPECT_EQ(shell.gamestate, State::kWaiting);
    EXPECT_EQ(stage.countOf("MoveSprite 9 "), 0) << "the upper climber stays on the rope";

    // Second fall: the upper climber (sprite 9), from 32 pixels higher and further left.
    stage.clear();
    tickWhile(State::kWaiting);
    const Calls upper = stage.callsStartingWith("MoveSprite 9 ");
    ASSERT_EQ(upper.size(), 22u);
    const std::vector<int> first = fieldsOf(upper.front());
    EXPECT_EQ(first[1], 400 + 100 + 12);
    EXPECT_EQ(first[2], 36 + 109 + 10);
    EXPECT_EQ(game.climbersleft, -1);
    EXPECT_EQ(shell.gamestate, State::kGameOver);
    EXPECT_TRUE(ends.empty());

    // The banner crosses the stage 4 pixels a tick; past 800 the game ends.
    stage.clear();
    EXPECT_EQ(tickWhile(State::kGameOver), 201);
    const Calls banner = stage.callsStartingWith("MoveSprite 1 ");
    ASSERT_EQ(banner.size(), 200u);
    EXPECT_EQ(banner.front(), move(kGover, 4, 0, 0));
    EXPECT_EQ(banner.back(), move(kGover, 800, 0, 0));
    EXPECT_EQ(ends, (std::vector<records::GameEnd>{records::GameEnd::Lost}));
    EXPECT_EQ(shell.gamestate, State::kIdle);
}

// What Stop does to a game (the shell's endofgame(2)), optionally after Pause.
void stopGame(PlayControl& shell, bool pausedFirst) {
    if (pausedFirst) shell.gamestate = code(State::kPaused);
    shell.endofgame(2);
}

TEST_F(TrekkanTest, StopDuringTheBannerThenPlayLeavesNoBanner) {
    load();
    shell.skill = 4;
    runOpening();
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "Pause, then Stop" : "Stop");
        play();
        tickWhile(State::kWalkIn);
        // Refused clicks bring both falls on quickly.
        for (int t = 0; t < 5000 && shell.gamestate != State::kGameOver; ++t) {
            if (!game.losing) clickBlock(wrongBlock());
            tick();
        }
        ASSERT_EQ(shell.gamestate, State::kGameOver);
        tick(60);
        ASSERT_EQ(stage.callsStartingWith("MoveSprite 1 ").back(), move(kGover, 240, 0, 0));
        stopGame(shell, pausedFirst);

        stage.clear();
        play();
        EXPECT_EQ(stage.callsStartingWith("MoveSprite 1 "), (Calls{move(kGover, 800, 0, 0)}));
        tickWhile(State::kWalkIn);
        tick(200);
        EXPECT_EQ(stage.countOf("MoveSprite 1 "), 1) << "the banner stays off the stage";
        EXPECT_EQ(shell.gamestate, State::kWaiting);
        stopGame(shell, false);
    }
    EXPECT_EQ(ends, (std::vector<records::GameEnd>(4, records::GameEnd::Stopped)));
}

TEST_F(TrekkanTest, StopAtTheBackThenPlayWalksInAtFullSizeIn30Ticks) {
    load();
    runOpening();
    // Stopped while carrying a block at the back, and while walking back from it.
    for (const State stopIn : {State::kCarry, State::kWalkBack}) {
        SCOPED_TRACE(code(stopIn));
        play();
        tickWhile(State::kWalkIn);
        clickBlock(rightBlock());
        for (int t = 0; t < 5000 && !(shell.gamestate == stopIn && game.boystep == 2); ++t) tick();
        ASSERT_EQ(shell.gamestate, stopIn);
        ASSERT_LT(game.boyscale, 100);
        stopGame(shell, false);

        play();
        stage.clear();
        EXPECT_EQ(tickWhile(State::kWalkIn), 30);
        const Calls boyA = stage.callsStartingWith("MoveSprite 18 ");
        ASSERT_EQ(boyA.size(), 29u);
        for (int step = 0; step < 29; ++step) {
            const int x = 738 - 4 * (step + 1);
            EXPECT_EQ(boyA[step], move(kBoyA, x + 20, 422, 16 + step % 16)) << "step " << step;
        }
        EXPECT_EQ(stage.countOf("ScaleSprite 18 "), 0) << "full size: no scale is sent";
        EXPECT_EQ(game.boyx, 618);
        EXPECT_EQ(game.boystep, 4);
        EXPECT_EQ(shell.gamestate, State::kWaiting);
        stopGame(shell, false);
    }
}

TEST_F(TrekkanTest, FourWordsEndInTheDanceOf461Ticks) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    for (short slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(shell.gamestate, State::kWaiting) << "slot " << slot;
        clickBlock(rightBlock());
        ASSERT_EQ(shell.gamestate, State::kWalkToBlock);
        for (int t = 0;
             t < 5000 && shell.gamestate != State::kWaiting && shell.gamestate != State::kDance;
             ++t) {
            tick();
        }
    }
    ASSERT_EQ(shell.gamestate, State::kDance);
    EXPECT_EQ(stage.callsStartingWith("Fps ").back(), "Fps 22");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "playtune 1"), 1);
    EXPECT_GE(game.boyx, 782);
    EXPECT_LT(game.boyx, 786);

    stage.clear();
    sounds.clear();
    const int startx = game.boyx;
    EXPECT_EQ(tickWhile(State::kDance), 461);
    const Calls boyA = stage.callsStartingWith("MoveSprite 18 ");
    ASSERT_EQ(boyA.size(), 461u);
    std::vector<int> x;
    for (const std::string& c : boyA) x.push_back(fieldsOf(c)[1] - 20);
    for (int t = 1; t <= 461; ++t) {
        const int before = t == 1 ? startx : x[t - 2];
        const int step = x[t - 1] - before;
        const int expected = t >= 49 && t <= 247 ? -3 : (t >= 248 && t <= 439 ? 3 : 0);
        EXPECT_EQ(step, expected) << "dance tick " << t;
        EXPECT_EQ(fieldsOf(boyA[t - 1])[3] / 16, 8) << "row 8 dancing";
    }
    EXPECT_EQ(ends, (std::vector<records::GameEnd>{records::GameEnd::Won}));
    EXPECT_EQ(shell.gamestate, State::kIdle);
    EXPECT_EQ(game.boyrowa, 1);
    EXPECT_EQ(sounds.back(), "trkblank");
    for (short slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(gamerec.word(slot), words.madewords.at(slot));
        EXPECT_EQ(gamerec.word(slot).substr(2), words.slotend[slot]);
    }

    // Clicks after the game are ignored.
    clickBlock(0);
    EXPECT_EQ(shell.gamestate, State::kIdle);
}

// Paused, nothing moves, the clock stands still and a click, right or wrong, is no answer;
// Play then takes up the game where it stood.
TEST_F(TrekkanTest, APausedGameTakesNoClickAndItsClockStandsStill) {
    const struct {
        const char* name;
        State pausedIn;
    } cases[] = {{"walk-in", State::kWalkIn}, {"waiting", State::kWaiting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedTrekkan g;
        g.load();
        g.runOpening();
        g.play();
        if (c.pausedIn == State::kWaiting) g.tickWhile(State::kWalkIn);
        ASSERT_EQ(g.shell.gamestate, c.pausedIn);
        const std::int64_t clock = g.game.clock;
        g.shell.gamestate = code(State::kPaused);  // what Pause does

        g.stage.clear();
        g.sounds.clear();
        g.tick(20);
        EXPECT_TRUE(g.stage.calls.empty()) << "paused: nothing moves";
        g.clickBlock(g.wrongBlock());
        g.clickBlock(g.rightBlock());
        EXPECT_EQ(g.shell.gamestate, State::kPaused);
        EXPECT_EQ(g.game.active, -1);
        EXPECT_TRUE(g.sounds.empty());
        EXPECT_EQ(g.game.clock, clock);

        g.shell.gamestate = code(c.pausedIn);  // Play restores the saved state
        g.clickBlock(g.rightBlock());
        EXPECT_EQ(g.shell.gamestate, State::kWalkToBlock);
    }
}

// The time limit counts play, not pauses: a pause longer than the whole limit at level 1, or
// than half a minute at level 5, drops no climber when Play resumes.
TEST_F(TrekkanTest, ALongPauseDropsNoClimber) {
    for (const short skill : {0, 4}) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        LoadedTrekkan g;
        g.load();
        g.shell.skill = skill;
        g.runOpening();
        g.play();
        g.tickWhile(State::kWalkIn);
        g.tick(100);
        g.shell.gamestate = code(State::kPaused);
        g.tick(164 * 25);
        g.shell.gamestate = code(State::kWaiting);
        g.tick(g.game.timelimit - 130);
        ASSERT_EQ(g.game.clock, g.game.timelimit);
        EXPECT_FALSE(g.game.losing);
        g.tick();
        EXPECT_TRUE(g.game.losing) << "the limit still holds for the time played";
    }
}

TEST_F(TrekkanTest, ClickDuringTheWalkInTakesTheAnswer) {
    load();
    runOpening();
    play();
    tick(10);
    ASSERT_EQ(shell.gamestate, State::kWalkIn);
    ASSERT_EQ(game.boyx, 698);
    const short j = rightBlock();
    clickBlock(j);
    ASSERT_EQ(shell.gamestate, State::kWalkToBlock);
    stage.clear();
    tickWhile(State::kWalkToBlock);
    const Calls boyA = stage.callsStartingWith("MoveSprite 18 ");
    ASSERT_FALSE(boyA.empty());
    EXPECT_EQ(fieldsOf(boyA.front())[1], 694 + 20) << "on from where they were";
    EXPECT_EQ(game.boyx, game.homex[j] - 20);
    EXPECT_EQ(shell.gamestate, State::kLift);
}

TEST_F(TrekkanTest, PauseInTheSlideFinishesWhereItStopped) {
    load();
    runOpening();
    play();
    tickWhile(State::kWalkIn);
    const short j = rightBlock();
    clickBlock(j);
    for (int t = 0; t < 5000 && shell.gamestate != State::kIntoSlot; ++t) tick();
    tick(5);
    const short x = game.blocks[j].x;
    shell.gamestate = code(State::kPaused);
    tick(100);
    EXPECT_EQ(game.blocks[j].x, x);
    shell.gamestate = code(State::kIntoSlot);  // Play restores the saved state
    tickWhile(State::kIntoSlot);
    EXPECT_EQ(stage.countOf("PasteSprite " + std::to_string(kFirstBlock + j) + " 140 319 0"), 1);
}

}  // namespace
}  // namespace lexova::trekkan::testing
