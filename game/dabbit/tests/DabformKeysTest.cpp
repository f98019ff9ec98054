// Dabbit played with the keys: the tile and rung keys are the clicks on the middles of the tiles
// (counted from the left) and rungs (counted from the top), reaching the same handler with the
// same positions; rings show a choice made with the keys, and only such a choice.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "Choices.h"
#include "ScriptedGame.h"
#include "WindowFixture.h"
#include "dabbit/scene/PoolScene.h"
#include "frame/StageHighlight.h"
#include "runtime/Twips.h"
#include "testing/RecordingStageSite.h"

namespace lexova::dabbit::testing {
namespace {

// The window, noting every stage press its handler is given.
class PressedDabform : public Dabform {
  public:
    using Dabform::Dabform;
    std::vector<QPoint> presses;  // in stage pixels
    void clickStage(QPoint stagePixel) override {
        presses.push_back(stagePixel);
        Dabform::clickStage(stagePixel);
    }
};

// Played from Play on; the first tick has run, so the boy waits for a tile.
struct KeyedDabform {
    ProgramFolder folder;
    lexova::testing::RecordingStage* stage = nullptr;
    PressedDabform w{lexova::testing::recordingStageSite(&stage), [] { return 7u; }};

    KeyedDabform() {
        w.load();
        key(Qt::Key_Space);
        w.Kinemo1_Timer();
    }
    void key(Qt::Key k) { QTest::keyClick(&w, k); }
    DabbitGame& g() { return w.game(); }
    StageHighlight* rings() { return w.stageWidget()->findChild<StageHighlight*>(); }
    int redBoxes() const {
        int n = 0;
        for (const QLineEdit* box : w.tdone) n += Dabform::isRed(box) ? 1 : 0;
        return n;
    }
    void tickUntil(State s) {
        for (int i = 0; i < 2000 && g().state() != s; ++i) w.Kinemo1_Timer();
        ASSERT_EQ(g().state(), s);
    }
    // Chooses a tile some open rung takes, by its number, and ticks until the boy waits with it
    // at the ladder.
    void carryARightTile() {
        const int slot = tileSlot(g(), true);
        ASSERT_GE(slot, 0);
        key(static_cast<Qt::Key>(Qt::Key_1 + tilePlace(g(), slot)));
        ASSERT_EQ(g().seltile, slot);
        tickUntil(State::kWaitRung);
    }
};

QPoint middleOfTile(const DabbitGame& g, int slot) {
    const auto [x, y] = dabbit::tileMiddle(g, slot);
    return QPoint(x, y);
}
QPoint middleOfRung(const DabbitGame& g, int r) {
    const auto [x, y] = dabbit::rungMiddle(g, r);
    return QPoint(x, y);
}
QRect pieceAt(StagePoint at) { return QRect(at.x, at.y, tilewidth, tileheight); }

bool anyRungTakes(const DabbitGame& g, int slot) {
    for (int r = 0; r < rungCount; ++r)
        if (rungTakes(g, r, g.tiles[slot].frame)) return true;
    return false;
}

TEST(DabformKeys, TileKeysAreClicksOnTheTilesCountedFromTheLeft) {
    for (int place = 0; place < 7; ++place) {
        SCOPED_TRACE(place);
        KeyedDabform t;
        int slot = -1;  // the tile at that place, if so many are shown (4 by default)
        for (int i = 0; i < 7; ++i)
            if (t.g().tiles[i].x < 800 && tilePlace(t.g(), i) == place) slot = i;
        const bool taken = slot >= 0 && anyRungTakes(t.g(), slot);

        t.key(static_cast<Qt::Key>(Qt::Key_1 + place));
        if (slot < 0) {
            EXPECT_TRUE(t.w.presses.empty());
            EXPECT_EQ(t.g().state(), State::kWaitTile);
            continue;
        }
        ASSERT_EQ(t.w.presses.size(), 1u);
        EXPECT_EQ(t.w.presses[0], middleOfTile(t.g(), slot));
        EXPECT_EQ(t.g().clicktile, slot);
        EXPECT_EQ(t.g().state(), taken ? State::kToTile : State::kWaitTile);
        EXPECT_EQ(t.g().seltile, taken ? slot : -1);
        EXPECT_EQ(t.rings()->isVisible(), taken);
        if (taken) {
            EXPECT_EQ(t.rings()->rings(),
                      (std::vector<QRect>{pieceAt({t.g().tiles[slot].x, t.g().tiles[slot].y})}));
        }
        t.w.Kinemo1_Timer();
        EXPECT_EQ(t.redBoxes(), taken ? 0 : 4) << "a refused tile costs as a refused click";
    }
}

TEST(DabformKeys, RungKeysAreClicksOnTheRungsCountedFromTheTop) {
    const struct {
        std::vector<Qt::Key> keys;
        int place;  // from the top
    } rows[] = {
        {{Qt::Key_1}, 0},
        {{Qt::Key_2}, 1},
        {{Qt::Key_3}, 2},
        {{Qt::Key_4}, 3},
        {{Qt::Key_Return}, 0},
        {{Qt::Key_Down, Qt::Key_Enter}, 1},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 3},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        KeyedDabform t;
        t.carryARightTile();
        int r = 0;
        while (rungPlace(t.g(), r) != row.place) ++r;
        const bool takes = rungTakes(t.g(), r, t.g().tiles[t.g().seltile].frame);
        t.w.presses.clear();

        for (const Qt::Key k : row.keys) t.key(k);
        ASSERT_EQ(t.w.presses.size(), 1u);
        EXPECT_EQ(t.w.presses[0], middleOfRung(t.g(), r));
        EXPECT_EQ(t.g().clickrung, r);
        EXPECT_EQ(t.g().state(), takes ? State::kClimb : State::kWaitRung);
        EXPECT_EQ(t.rings()->isVisible(), !takes);
        t.w.Kinemo1_Timer();
        EXPECT_EQ(t.redBoxes(), takes ? 0 : 4) << "a refused rung costs as a refused click";
    }
}

TEST(DabformKeys, RingsShowTheTileAndTheRungUnderTheArrowKeys) {
    KeyedDabform t;
    t.carryARightTile();
    const StagePoint held = scene::liftedTile(t.g().boyx, t.g().boyy, t.g().step);
    const auto rungAt = [&](int place) {
        int r = 0;
        while (rungPlace(t.g(), r) != place) ++r;
        return pieceAt(scene::gapOf(t.g().rungx[r], t.g().rungy[r]));
    };
    ASSERT_TRUE(t.rings()->isVisible());
    EXPECT_EQ(t.rings()->rings(), (std::vector<QRect>{pieceAt(held), rungAt(0)}));
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Down);
    EXPECT_EQ(t.rings()->rings(), (std::vector<QRect>{pieceAt(held), rungAt(2)}));
    EXPECT_EQ(t.w.presses.size(), 1u) << "the arrow keys only move the ring";

    // Placed by mapping the stage through the control's widget, whatever its size.
    EXPECT_EQ(t.rings()->geometry(), t.w.stageWidget()->rect());
    EXPECT_EQ(t.rings()->mapped(QRect(400, 300, 40, 30)), QRectF(400, 300, 40, 30));
    t.w.stageWidget()->resize(1600, 1200);
    t.w.Kinemo1_Timer();
    EXPECT_EQ(t.rings()->geometry(), QRect(0, 0, 1600, 1200));
    EXPECT_EQ(t.rings()->mapped(QRect(400, 300, 40, 30)), QRectF(800, 600, 80, 60));
    EXPECT_TRUE(t.rings()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Paused, the rings stay and the keys choose nothing, as clicks would.
    t.key(Qt::Key_Space);
    t.w.Kinemo1_Timer();
    EXPECT_EQ(t.g().state(), State::kPaused);
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.w.presses.size(), 2u);
    EXPECT_EQ(t.g().state(), State::kPaused);
    EXPECT_EQ(t.rings()->rings(), (std::vector<QRect>{pieceAt(held), rungAt(2)}));
    t.key(Qt::Key_Space);
    EXPECT_EQ(t.g().state(), State::kWaitRung);

    // The right rung chosen, the rings go.
    const int r = rungForCarriedTile(t.g());
    t.key(static_cast<Qt::Key>(Qt::Key_1 + rungPlace(t.g(), r)));
    EXPECT_EQ(t.g().state(), State::kClimb);
    EXPECT_FALSE(t.rings()->isVisible());
}

TEST(DabformKeys, MousePlayShowsNoRings) {
    KeyedDabform t;
    StageHighlight* rings = t.rings();
    ASSERT_NE(rings, nullptr);
    State lastTicked = State::kWaitTile;
    int shown = 0;
    for (int i = 0; i < 5000 && t.w.running() == 1; ++i) {
        clickTheRightChoice(t.w, lastTicked, [&](int px, int py) {
            t.w.Kinemo1_MouseDown(1, 0, static_cast<float>(px * rt::TwipsPerPixelX()),
                                  static_cast<float>(py * rt::TwipsPerPixelY()));
        });
        lastTicked = t.g().state();
        t.w.Kinemo1_Timer();
        shown += rings->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(t.w.running(), 0);
    EXPECT_EQ(t.g().wordsdone, 4);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace lexova::dabbit::testing
