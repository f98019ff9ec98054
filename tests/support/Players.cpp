/*
 * Plays both games through synthesized mouse, key and touch events, while the decision what to
 * press comes from helpers that look at the game's own state. A play loop makes the right choice
 * if one is due, fires one stage tick, then runs the caller's afterTick. Mouse and key play share
 * the loops and differ only in how a chosen block, tile or rung is turned into input.
 */
#include "Players.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include "Choices.h"
#include "GameScript.h"
#include "ScriptedGame.h"
#include "dabbit/window/Dabform.h"
#include "trekkan/game/TrekkanStates.h"
#include "trekkan/window/Trkform.h"

namespace lexova::programtest {

void addPlayer(GameWindow& w, const QString& name) {
    QTest::mouseClick(w.players().Command1(), Qt::LeftButton);
    // setText replaces whatever the box held in one go, without key events per letter; only the
    // Return below arrives as a key press.
    w.players().Combo2()->lineEdit()->setText(name);
    QTest::keyClick(w.players().Combo2()->lineEdit(), Qt::Key_Return);
}

void pressPlayBar(GameWindow& w, int index) {
    QTest::mousePress(w.playBar().plopt(index), Qt::LeftButton);
    QTest::mouseRelease(w.playBar().plopt(index), Qt::LeftButton);
}

void tap(QWidget* control) {
    // Created at the first tap and reused by later ones, so repeated taps come from one and the
    // same touch screen.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    // Each touchEvent sequence is sent when its temporary dies at the end of the statement, so
    // press and release arrive as two events. Both use touch id 0, which makes them one finger,
    // and window coordinates, because the window is the receiver and Qt finds the control under
    // the point.
    QTest::touchEvent(window, screen).press(0, at, window);
    QTest::touchEvent(window, screen).release(0, at, window);
}

void pressKey(GameWindow& w, Qt::Key key) {
    // With no focused child the window itself gets the key, so its own key handling is still
    // reached.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key);
}

bool playTrekkanWords(Trkform& w, LiveStage& stage, int words, const AfterTick& afterTick,
                      Hands hands) {
    // The script fires its ticks through this wrapper, so afterTick sees those within a word too;
    // an empty afterTick is skipped.
    const auto tick = [&] {
        stage.tick();
        if (afterTick) afterTick();
    };
    trekkan::testing::GameScript script(w, tick, [&](QPoint p) { stage.click(p); });
    // The key chooser has to be in place before answerWords starts; without it the script answers
    // by stage clicks.
    if (hands == Hands::Keys) {
        script.chooseBlocksWith([&w](short block) {
            // Indexed by block number, which must be 0 to 3: block 2 presses S.
            constexpr Qt::Key letters[] = {Qt::Key_T, Qt::Key_C, Qt::Key_S, Qt::Key_W};
            pressKey(w, letters[block]);
        });
    }
    return script.answerWords(words);
}

namespace {
// The tile by its number; the rung by the arrow keys from the top one, and Enter.
void keyTheRightChoice(Dabform& w, dabbit::State lastTicked) {
    const dabbit::DabbitGame& g = w.game();
    dabbit::testing::makeTheRightChoice(
        w, lastTicked,
        [&](int slot) {
            // Places count from 0 and the digit key codes are consecutive: place 0 presses 1,
            // place 2 presses 3.
            pressKey(w, static_cast<Qt::Key>(Qt::Key_1 + dabbit::testing::tilePlace(g, slot)));
        },
        [&](int r) {
            // Whatever rung was selected before, rungCount Ups lead to the top one as long as the
            // selection stops there, so the Downs count from a known start: place 2 takes two
            // Downs, then Enter.
            for (int i = 0; i < dabbit::rungCount; ++i) pressKey(w, Qt::Key_Up);
            for (int i = 0; i < dabbit::testing::rungPlace(g, r); ++i) pressKey(w, Qt::Key_Down);
            pressKey(w, Qt::Key_Return);
        });
}
}  // namespace

int playDabbitUntil(Dabform& w, LiveStage& stage, const std::function<bool()>& done,
                    const AfterTick& afterTick, int limit, Hands hands) {
    dabbit::State lastTicked = dabbit::State::kNoGame;
    for (int fired = 0; fired < limit; ++fired) {
        // Checked before the choice, so nothing is pressed once the goal is met, and a goal that
        // already holds returns 0. The check does not follow the last tick: with limit 3 it runs
        // after 0, 1 and 2 ticks, and a game ending on the third gives -1.
        if (w.running() == 0 || done()) return fired;
        if (hands == Hands::Keys)
            keyTheRightChoice(w, lastTicked);
        else
            dabbit::testing::clickTheRightChoice(
                w, lastTicked, [&](int px, int py) { stage.click(QPoint(px, py)); });
        // Keeps the state this tick starts from, for the helper to set against the state it finds
        // on the next pass. Taken after the tick, it would just be that same state again.
        lastTicked = w.game().state();
        stage.tick();
        if (afterTick) afterTick();
    }
    return -1;
}

int playDabbitWords(Dabform& w, LiveStage& stage, int words, const AfterTick& afterTick, int limit,
                    Hands hands) {
    const dabbit::DabbitGame& g = w.game();
    return playDabbitUntil(
        w, stage,
        [&] { return words < 4 && g.wordsdone >= words && g.state() == dabbit::State::kWaitTile; },
        afterTick, limit, hands);
}

}  // namespace lexova::programtest
