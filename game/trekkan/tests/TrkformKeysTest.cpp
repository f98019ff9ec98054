// Trekkan played with the keys: each block key is the click on the middle of its block, reaching
// the same handler with the same position, so the game checks, sounds and penalises it alike.
#include <gtest/gtest.h>

#include <QTest>

#include "GameScript.h"
#include "ProgramFolder.h"
#include "trekkan/game/TrekkanStates.h"
#include "runtime/Twips.h"
#include "testing/RecordingStageSite.h"
#include "trekkan/window/Trkform.h"

namespace lexova::trekkan::testing {
namespace {

// The window loaded in a program folder of its own, its opening played.
struct KeyedTrkform {
    ProgramFolder folder{QStringLiteral("Kim"), 1};
    lexova::testing::RecordingStage* stage = nullptr;
    Trkform w{lexova::testing::recordingStageSite(&stage)};
    GameScript script{w, [this] { w.Kinemo1_Timer(); }, {}};

    KeyedTrkform() {
        w.load();
        script.runWhile(State::kOpening);
    }
};

TEST(TrkformKeys, EachBlockKeyIsTheClickOnItsBlock) {
    const struct {
        Qt::Key key;
        short block;
    } rows[] = {{Qt::Key_T, 0}, {Qt::Key_C, 1}, {Qt::Key_S, 2}, {Qt::Key_W, 3},
                {Qt::Key_1, 0}, {Qt::Key_2, 1}, {Qt::Key_3, 2}, {Qt::Key_4, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.key));
        KeyedTrkform t;
        Trkform& w = t.w;
        GameScript& s = t.script;
        QTest::keyClick(&w, Qt::Key_Space);  // Play
        s.runWhile(State::kWalkIn);
        ASSERT_EQ(w.gamestate(), State::kWaiting);
        const bool right = w.words().accepts(row.block, w.game().wordno);
        const int clock = w.game().clock;
        t.stage->clear();

        // The key is a press on the block's middle: the game takes that block.
        QTest::keyClick(&w, row.key);
        EXPECT_EQ(w.game().clicked, row.block);
        if (right) {
            EXPECT_EQ(w.gamestate(), State::kWalkToBlock);
            EXPECT_EQ(w.game().active, row.block);
        } else {
            EXPECT_EQ(w.gamestate(), State::kWaiting);
            EXPECT_EQ(t.stage->countOf("PlaySoundFile " +
                                       (t.folder.path("/trk/sounds/trkwrong")).toStdString()),
                      1);
            EXPECT_EQ(w.game().clock, clock + 500);
        }
    }
}

TEST(TrkformKeys, BlockKeysAreNoAnswerBetweenGames) {
    KeyedTrkform t;
    const short clicked = t.w.game().clicked;
    t.stage->clear();
    for (const Qt::Key k : {Qt::Key_T, Qt::Key_C, Qt::Key_S, Qt::Key_W, Qt::Key_1, Qt::Key_4})
        QTest::keyClick(&t.w, k);
    EXPECT_EQ(t.w.game().clicked, clicked);
    EXPECT_TRUE(t.stage->calls.empty());
    EXPECT_EQ(t.w.gamestate(), State::kIdle);
}

}  // namespace
}  // namespace lexova::trekkan::testing
