/*
 * Plays a game through its window by making the choice that is due before each tick and then
 * firing the tick. Which choice is right is decided apart from how it is made, so pixel clicks are
 * just one way to deliver a slot or rung.
 */
#include "ScriptedGame.h"

#include "Choices.h"

namespace lexova::dabbit::testing {

void makeTheRightChoice(Dabform& w, State lastTicked,
                        const std::function<void(int slot)>& chooseTile,
                        const std::function<void(int rung)>& chooseRung) {
    DabbitGame& g = w.game();
    // Both the last tick and the present state must be waiting, and a seltile of -1 means no tile
    // is chosen yet.
    if (lastTicked == State::kWaitTile && g.state() == State::kWaitTile && g.seltile == -1) {
        const int slot = tileSlot(g, true);
        if (slot >= 0) chooseTile(slot);
    } else if (g.state() == State::kWaitRung && !g.rungtaken) {
        const int r = rungForCarriedTile(g);
        if (r >= 0) chooseRung(r);
    }
}

void clickTheRightChoice(Dabform& w, State lastTicked,
                         const std::function<void(int px, int py)>& click) {
    const DabbitGame& g = w.game();
    makeTheRightChoice(
        w, lastTicked,
        [&](int slot) {
            const auto [x, y] = dabbit::tileMiddle(g, slot);
            click(x, y);
        },
        [&](int r) {
            const auto [x, y] = dabbit::rungMiddle(g, r);
            click(x, y);
        });
}

int playWholeGame(Dabform& w, const ScriptedPlay& play, int limit) {
    w.plopt_MouseDown(0);
    int fired = 0;
    State lastTicked = State::kNoGame;  // the state the last tick ran in
    while (w.running() == 1 && fired < limit) {
        clickTheRightChoice(w, lastTicked, play.click);
        // Read before the tick, which may change the state.
        lastTicked = w.game().state();
        play.tick();
        ++fired;
        if (play.afterTick) play.afterTick(fired);
    }
    return fired;
}

}  // namespace lexova::dabbit::testing
