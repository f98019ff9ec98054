#include "ScriptedGame.h"

#include "Choices.h"

namespace lexova::dabbit::testing {

void clickTheRightChoice(Dabform& w, short lastTicked,
                         const std::function<void(int px, int py)>& click) {
    DabbitGame& g = w.game();
    if (lastTicked == waittile && w.gamestate == waittile && g.seltile == -1) {
        const int slot = tileSlot(g, true);
        if (slot >= 0) click(g.tiles[slot].x + 21, g.tiles[slot].y + 15);
    } else if (w.gamestate == waitrung && !g.rungtaken) {
        const int r = rungForCarriedTile(g);
        if (r >= 0) click(g.rungx[r] + 21, g.rungy[r] + 15);
    }
}

int playWholeGame(Dabform& w, const ScriptedPlay& play, int limit) {
    w.plopt_MouseDown(0);
    int fired = 0;
    short lastTicked = nogame;  // the state the last tick ran in
    while (w.running == 1 && fired < limit) {
        clickTheRightChoice(w, lastTicked, play.click);
        lastTicked = w.gamestate;
        play.tick();
        ++fired;
        if (play.afterTick) play.afterTick(fired);
    }
    return fired;
}

}  // namespace lexova::dabbit::testing
