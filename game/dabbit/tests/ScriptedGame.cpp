#include "ScriptedGame.h"

#include "Choices.h"

namespace lexova::dabbit::testing {

int playWholeGame(Dabform& w, const ScriptedPlay& play, int limit) {
    w.plopt_MouseDown(0);
    DabbitGame& g = w.game();
    int fired = 0;
    State lastTicked = State::nogame;  // the state the last tick ran in
    while (w.running() == 1 && fired < limit) {
        // A child clicks a tile once the boy stands waiting at his start.
        if (lastTicked == State::waittile && g.state() == State::waittile && g.seltile == -1) {
            const int slot = tileSlot(g, true);
            if (slot >= 0) play.click(g.tiles[slot].x + 21, g.tiles[slot].y + 15);
        } else if (g.state() == State::waitrung && !g.rungtaken) {
            const int r = rungForCarriedTile(g);
            if (r >= 0) play.click(g.rungx[r] + 21, g.rungy[r] + 15);
        }
        lastTicked = g.state();
        play.tick();
        ++fired;
        if (play.afterTick) play.afterTick(fired);
    }
    return fired;
}

}  // namespace lexova::dabbit::testing
