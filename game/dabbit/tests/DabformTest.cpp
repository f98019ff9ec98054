// The Dabbit window on a recording stage: its load, the letter-pair boxes, the time boxes, and
// whole games from Play to the progress file and the report.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Choices.h"
#include "ScriptedGame.h"
#include "WindowFixture.h"
#include "records/ProgressFile.h"
#include "runtime/Twips.h"
#include "testing/RecordingStageSite.h"
#include "testing/TicksWhileModalWaits.h"

namespace lexova::dabbit::testing {
namespace {

// Member order matters here. C++ initialises members as declared, so stage is already null when
// w's constructor receives its address; declared after w, its initialiser would wipe a pointer
// stored during that construction. The folder likewise exists before the window and outlives it.
struct DabformOnRecordingStage {
    ProgramFolder folder;
    lexova::testing::RecordingStage* stage = nullptr;
    Dabform w{lexova::testing::recordingStageSite(&stage), [] { return 7u; }};

    DabformOnRecordingStage() { w.load(); }

    // The handler takes stage positions as float twips, so pixel positions are scaled on each axis
    // before the call.
    void clickPixel(int px, int py) {
        w.Kinemo1_MouseDown(1, 0, static_cast<float>(px * rt::TwipsPerPixelX()),
                            static_cast<float>(py * rt::TwipsPerPixelY()));
    }
    // Both callbacks capture this, so the returned script must not outlive the fixture. Clicks go
    // through the window's mouse handler and not straight to the game, so the conversion from
    // twips is exercised too.
    ScriptedPlay script() {
        return {[this] { w.Kinemo1_Timer(); }, [this](int px, int py) { clickPixel(px, py); }, {}};
    }
    int redBoxes() const {
        int n = 0;
        for (const QLineEdit* box : w.tdone) n += Dabform::isRed(box) ? 1 : 0;
        return n;
    }
    // Reads the record back from disk, so the tests check what the window really saved and not
    // what it holds in memory.
    records::ReadResult progress() const {
        return records::readProgress(folder.path(QStringLiteral("/pupils/1")), kDabbitReclen);
    }
};

TEST(Dabform, LoadCreatesTheSpritesInDrawingOrderAndWaitsForPlay) {
    DabformOnRecordingStage t;
    const QString P = t.folder.path(QString());
    const std::string pics = (P + "/pics/").toStdString();
    // The whole list is compared in order, so creating two sprites the other way round fails even
    // when both exist.
    std::vector<std::string> expected{"LoadScrollingBackground " + pics + "pooln14b.gif 0 800 600",
                                      "CreateSprite " + pics + "boy2.gif 130 130",
                                      "CreateSprite " + pics + "pooltop3.gif 140 80",
                                      "CreateSprite " + pics + "dolphin.gif 220 126",
                                      "CreateSprite " + pics + "alphabet2.gif 26 39"};
    for (int i = 0; i < 7; ++i) expected.push_back("CreateSprite " + pics + "vdig1.gif 43 30");
    expected.push_back("CreateSprite " + pics + "vdig2.gif 43 30");
    expected.push_back("CreateSprite " + pics + "boy1.gif 75 120");
    expected.push_back("CreateSprite " + pics + "splash.gif 130 100");
    for (int i = 0; i < 4; ++i) expected.push_back("CreateSprite " + pics + "quest.gif 43 30");
    std::vector<std::string> loads;
    // rfind with position 0 matches only at the start of the string, which makes it a prefix test.
    // Other stage calls made during the load are left out of the comparison.
    for (const std::string& c : t.stage->calls)
        if (c.rfind("CreateSprite", 0) == 0 || c.rfind("LoadScrolling", 0) == 0) loads.push_back(c);
    EXPECT_EQ(loads, expected);

    EXPECT_EQ(t.w.game().state(), State::kNoGame);
    EXPECT_EQ(t.w.running(), 0);
    EXPECT_FALSE(t.w.clockon());
    EXPECT_EQ(t.stage->Fps(), 25);
    EXPECT_EQ(t.w.wordcount(), 112);
    // Twelve characters cover two entries, each a four-letter word followed by two spaces.
    EXPECT_EQ(t.w.wordtext().substr(0, 12), "hoof  food  ");
    EXPECT_EQ(t.redBoxes(), 0);
    EXPECT_TRUE(t.w.Frame5()->isVisibleTo(&t.w));
    EXPECT_EQ(t.w.Frame3()->title(), "Letter Pairs (Please choose between 2 and 4)");
    ASSERT_EQ(t.w.diffopt().size(), 7u);
    const char* captions[] = {"oo", "ee", "ea", "oi", "ou", "oa", "ai"};
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(t.w.diffopt()[d]->text(), captions[d]);
        EXPECT_EQ(t.w.diffopt()[d]->isChecked(), d < 4);
    }
    // Ticks before Play move nothing.
    t.stage->clear();
    for (int i = 0; i < 50; ++i) t.w.Kinemo1_Timer();
    EXPECT_TRUE(t.stage->calls.empty());
}

TEST(Dabform, ClickedBoxesKeepBetweenTwoAndFourPairs) {
    DabformOnRecordingStage t;
    t.w.show();
    auto click = [&](int d) {
        // The click is placed near the corner, over the tick box itself. The default target is the
        // widget's centre, which can lie beyond the caption in a wide box and then toggles
        // nothing.
        QTest::mouseClick(t.w.diffopt()[d], Qt::LeftButton, {}, QPoint(5, 5));
    };
    // Boxes 0 to 3 start ticked, so this click would make five and is undone.
    click(4);  // a fifth pair
    EXPECT_FALSE(t.w.diffopt()[4]->isChecked());
    click(0);
    click(1);  // down to two
    EXPECT_FALSE(t.w.diffopt()[0]->isChecked());
    EXPECT_FALSE(t.w.diffopt()[1]->isChecked());
    // Only 2 and 3 are still ticked, so unticking 2 would leave one pair and is refused. Ticking 6
    // afterwards makes three, which is within the limits.
    click(2);  // one of only two
    EXPECT_TRUE(t.w.diffopt()[2]->isChecked());
    click(6);
    EXPECT_TRUE(t.w.diffopt()[6]->isChecked());
}

TEST(Dabform, PlayLaysOutTheTicksPairsAndStartsTheClock) {
    DabformOnRecordingStage t;
    // Stands for the message of a lost game, so the empty label below proves that Play clears it.
    t.w.Label1()->setText("Game Over!");
    t.w.plopt_MouseDown(0);
    EXPECT_EQ(t.w.running(), 1);
    EXPECT_TRUE(t.w.clockon());
    EXPECT_EQ(t.w.game().state(), State::kWaitTile);
    EXPECT_EQ(t.w.Label1()->text(), "");
    EXPECT_FALSE(t.w.Frame5()->isVisibleTo(&t.w));
    // With the four default pairs the tiles lie at 264, 328, 392 and 456.
    for (int a = 0; a < 4; ++a) EXPECT_EQ(t.w.game().tiles[a].x, 264 + 64 * a);
}

TEST(Dabform, StageClicksWhilePausedAreIgnoredAndPlayResumes) {
    DabformOnRecordingStage t;
    t.w.plopt_MouseDown(0);
    t.w.Kinemo1_Timer();
    DabbitGame& g = t.w.game();
    const int right = tileSlot(g, true);
    // This is -1 when every tile laid out fits some open rung, hence the guard before the second
    // click.
    const int wrong = tileSlot(g, false);
    t.w.plopt_MouseDown(1);  // Pause
    ASSERT_EQ(t.w.game().state(), State::kPaused);
    t.clickPixel(g.tiles[right].x + 20, g.tiles[right].y + 15);
    if (wrong >= 0) t.clickPixel(g.tiles[wrong].x + 20, g.tiles[wrong].y + 15);
    EXPECT_EQ(t.w.game().state(), State::kPaused);
    EXPECT_EQ(g.seltile, -1);
    // A refused tile outside a pause would have cost three boxes at once, so a full 20 shows that
    // the wrong click was not judged either.
    EXPECT_EQ(g.boxesleft, 20);
    t.w.plopt_MouseDown(0);  // Play again
    EXPECT_EQ(t.w.game().state(), State::kWaitTile);
    EXPECT_TRUE(t.w.clockon());
    // The same click as during the pause is now accepted, so it was the pause alone that blocked
    // it.
    t.clickPixel(g.tiles[right].x + 20, g.tiles[right].y + 15);
    EXPECT_EQ(t.w.game().state(), State::kToTile);
}

TEST(Dabform, AWrongTileTurnsFourBoxesRed) {
    DabformOnRecordingStage t;
    t.w.plopt_MouseDown(0);
    t.w.Kinemo1_Timer();
    // Make a pair that no rung takes: every rung's word with it is already made.
    DabbitGame& g = t.w.game();
    // madewords holds the words end to end without separators, and a rung takes a pair only if the
    // resulting word is new. Adding all four words for tile 0 therefore makes each rung refuse it,
    // whatever the layout.
    for (int r = 0; r < rungCount; ++r)
        g.madewords += g.heads[r] + g.table.digs[g.tiles[0].frame] + g.tails[r];
    t.clickPixel(g.tiles[0].x + 20, g.tiles[0].y + 15);
    EXPECT_EQ(t.stage->calls.back(),
              "PlaySoundFile " + t.folder.path("/sounds/wrong").toStdString());
    // The refusal takes three boxes at once and this tick the fourth: 20 - 3 - 1 = 16 left, so
    // boxes 16 to 19 are red.
    t.w.Kinemo1_Timer();
    EXPECT_EQ(t.redBoxes(), 4);
    for (int i = 16; i < 20; ++i) EXPECT_TRUE(Dabform::isRed(t.w.tdone[i])) << i;
}

TEST(Dabform, WholeGameEndsWonAndRecordsTheWordsAndPairs) {
    DabformOnRecordingStage t;
    // Unticked before the other is ticked, so that five pairs are never chosen at the same time.
    t.w.diffopt()[3]->setChecked(false);
    t.w.diffopt()[5]->setChecked(true);      // oo, ee, ea, oa
    t.w.choicelog().choose(0, "oo", false);  // left over from elsewhere: each game starts at 0
    const int ticks = playWholeGame(t.w, t.script());
    EXPECT_LT(ticks, 5000);
    EXPECT_EQ(t.w.running(), 0);
    EXPECT_EQ(t.w.game().state(), State::kNoGame);
    EXPECT_EQ(t.stage->Fps(), 1);
    EXPECT_EQ(t.w.Label1()->text(), "");
    EXPECT_TRUE(t.w.Frame5()->isVisibleTo(&t.w));

    const records::ReadResult read = t.progress();
    ASSERT_EQ(read.games.size(), 1u);
    const GameRecord& r = read.games[0];
    std::string made;
    // Each word is stored as four letters and a blank. Joined without the blanks, in order, they
    // must equal the game's own madewords.
    for (const std::string& w : r.words) {
        EXPECT_EQ(w.size(), 5u);
        EXPECT_EQ(w[4], ' ');
        made += w.substr(0, 4);
    }
    EXPECT_EQ(made, t.w.game().madewords);
    EXPECT_EQ(r.pairs, (std::array<int16_t, 7>{1, 1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(r.wordoption, 0);
    EXPECT_EQ(r.errors, 0);

    t.w.pupreport();
    const QString report = t.w.repForm()->reporttext();
    for (const std::string& w : r.words)
        EXPECT_TRUE(report.contains(QString::fromStdString(w.substr(0, 4))));
    // The report shows the same seven pair flags as the record, 1 as y and 0 as n, with a tab
    // after each.
    EXPECT_TRUE(report.contains("y\ty\ty\tn\tn\ty\tn\t")) << report.toStdString();
}

TEST(Dabform, AFailedSaveLeavesTheSceneStillWhileItsMessageWaits) {
    DabformOnRecordingStage t;
    // A folder where the progress file belongs: the save at the end of the game fails.
    ASSERT_TRUE(QDir().mkpath(t.folder.path(QStringLiteral("/pupils/1"))));
    // Set up before the game is played, because the message opens inside playWholeGame. The values
    // seen are those while it waits, so the game must already be stopped and the frame rate
    // lowered before the save is tried.
    lexova::testing::TicksWhileModalWaits waiting(t.w, *t.stage, 1000);
    playWholeGame(t.w, t.script());
    EXPECT_EQ(waiting.seen.modals, 1);
    EXPECT_EQ(waiting.seen.gamestate, code(State::kNoGame));
    EXPECT_EQ(waiting.seen.fps, 1);
    EXPECT_EQ(waiting.seen.stageCalls, 0u) << "the dolphin swam on behind the message";
    EXPECT_EQ(t.w.running(), 0);
}

TEST(Dabform, GameLostOnTimeEndsWithGameOver) {
    DabformOnRecordingStage t;
    t.w.opt_Click(4);  // skill 5: 141 ticks a box
    t.w.plopt_MouseDown(0);
    int ticks = 0;
    // Nothing is clicked, so time alone ends the game; the bound keeps a clock that never runs out
    // from hanging the test.
    while (t.w.running() == 1 && ticks < 10000) {
        t.w.Kinemo1_Timer();
        ++ticks;
    }
    // Exact, not a limit: 20 boxes of 141 ticks each make 2820.
    EXPECT_EQ(ticks, 20 * 141);
    EXPECT_EQ(t.w.Label1()->text(), "Game Over!");
    EXPECT_EQ(t.redBoxes(), 20);
    EXPECT_EQ(t.w.game().state(), State::kNoGame);
    const records::ReadResult read = t.progress();
    ASSERT_EQ(read.games.size(), 1u);
    // The record keeps the index from 0, so skill 5 is saved as 4. A word never made is saved as
    // five blanks.
    EXPECT_EQ(read.games[0].skill, 4);
    EXPECT_EQ(read.games[0].words[0], "     ");
    EXPECT_EQ(read.games[0].pairs, (std::array<int16_t, 7>{1, 1, 1, 1, 0, 0, 0}));

    // The next Play starts afresh: white boxes, no message.
    t.w.plopt_MouseDown(0);
    EXPECT_EQ(t.redBoxes(), 0);
    EXPECT_EQ(t.w.Label1()->text(), "");
}

}  // namespace
}  // namespace lexova::dabbit::testing
