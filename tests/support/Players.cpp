#include "Players.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include "GameScript.h"
#include "ScriptedGame.h"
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

void tap(QWidget* control) {
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::touchEvent(window, screen).press(0, at, window);
    QTest::touchEvent(window, screen).release(0, at, window);
}

bool playTrekkanWords(Trkform& w, LiveStage& stage, int words, const AfterTick& afterTick) {
    const auto tick = [&] {
        stage.tick();
        if (afterTick) afterTick();
    };
    trekkan::testing::GameScript script(w, tick, [&](QPoint p) { stage.click(p); });
    return script.answerWords(words);
}

int playDabbitUntil(Dabform& w, LiveStage& stage, const std::function<bool()>& done,
                    const AfterTick& afterTick, int limit) {
    dabbit::State lastTicked = dabbit::State::nogame;
    for (int fired = 0; fired < limit; ++fired) {
        if (w.running() == 0 || done()) return fired;
        dabbit::testing::clickTheRightChoice(w, lastTicked,
                                             [&](int px, int py) { stage.click(QPoint(px, py)); });
        lastTicked = w.game().state();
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
