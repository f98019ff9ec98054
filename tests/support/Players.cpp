#include "Players.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Choices.h"
#include "GameScript.h"
#include "dabbit/window/Dabform.h"
#include "game/TrekkanStates.h"
#include "window/Trkform.h"

namespace lexova::programtest {

void addPlayer(GameWindow& w, const QString& name) {
    QTest::mouseClick(w.players().Command1(), Qt::LeftButton);
    w.players().Combo2()->lineEdit()->setText(name);
    QTest::keyClick(w.players().Combo2()->lineEdit(), Qt::Key_Return);
}

void pressPlayBar(GameWindow& w, int index) {
    QTest::mousePress(w.playBar().plopt(index), Qt::LeftButton);
    QTest::mouseRelease(w.playBar().plopt(index), Qt::LeftButton);
}

bool playTrekkanWords(Trkform& w, LiveStage& stage, int words, const AfterTick& afterTick) {
    namespace state = trekkan::state;
    const auto tick = [&] {
        stage.tick();
        if (afterTick) afterTick();
    };
    trekkan::testing::GameScript script(w, tick, [&](QPoint p) { stage.click(p); });
    script.runWhile(state::kWalkIn);
    for (int slot = 0; slot < words; ++slot) {
        if (w.gamestate() != state::kWaiting) return false;
        const short block = script.rightBlock();
        if (block < 0) return false;
        stage.click(script.blockCentre(block));
        if (w.gamestate() != state::kWalkToBlock) return false;
        for (int t = 0; t < 5000; ++t) {
            if (w.gamestate() == state::kWaiting || w.gamestate() == state::kDance) break;
            tick();
        }
    }
    return true;
}

int playDabbitUntil(Dabform& w, LiveStage& stage, const std::function<bool()>& done,
                    const AfterTick& afterTick, int limit) {
    using namespace dabbit;
    DabbitGame& g = w.game();
    State lastTicked = State::nogame;
    for (int fired = 0; fired < limit; ++fired) {
        if (w.running() == 0 || done()) return fired;
        // A tile once the boy stands waiting at his start; the rung once he waits at the ladder.
        if (lastTicked == State::waittile && g.state() == State::waittile && g.seltile == -1) {
            const int slot = testing::tileSlot(g, true);
            if (slot >= 0) stage.click(QPoint(g.tiles[slot].x + 21, g.tiles[slot].y + 15));
        } else if (g.state() == State::waitrung && !g.rungtaken) {
            const int r = testing::rungForCarriedTile(g);
            if (r >= 0) stage.click(QPoint(g.rungx[r] + 21, g.rungy[r] + 15));
        }
        lastTicked = g.state();
        stage.tick();
        if (afterTick) afterTick();
    }
    return -1;
}

int playDabbitWords(Dabform& w, LiveStage& stage, int words, const AfterTick& afterTick,
                    int limit) {
    const dabbit::DabbitGame& g = w.game();
    return playDabbitUntil(
        w, stage,
        [&] { return words < 4 && g.wordsdone >= words && g.state() == dabbit::State::waittile; },
        afterTick, limit);
}

}  // namespace lexova::programtest
