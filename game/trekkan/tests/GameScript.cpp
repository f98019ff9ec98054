/*
 * Drives a whole game from outside by firing ticks and pressing blocks the word model accepts,
 * checking the game state between steps.
 */
#include "GameScript.h"

#include "trekkan/game/TrekkanStates.h"

namespace lexova::trekkan::testing {

int GameScript::runWhile(State s, int limit) {
    int n = 0;
    // The state is tested before each tick, so the tick that leaves it is counted and a game not
    // in it gives 0.
    while (w_.gamestate() == s && n < limit) {
        tick_();
        ++n;
        ++ticks;
    }
    return n;
}

QPoint GameScript::blockCentre(short j) const {
    const StagePoint centre = w_.game().blockCentre(j);
    return QPoint(centre.x, centre.y);
}

short GameScript::rightBlock() const {
    for (short j = 0; j < 4; ++j) {
        if (w_.words().accepts(j, w_.game().wordno)) return j;
    }
    return -1;
}

bool GameScript::answerWords(int words) {
    runWhile(State::kWalkIn);
    for (int slot = 0; slot < words; ++slot) {
        if (w_.gamestate() != State::kWaiting) return false;
        const short j = rightBlock();
        if (j < 0) return false;
        if (choose_)
            choose_(j);
        else
            pressAt_(blockCentre(j));
        // An accepted answer changes the state during the press itself, before another tick.
        if (w_.gamestate() != State::kWalkToBlock) return false;
        // The cap ends a stuck game; the next slot's kWaiting check, or answerAllFour's kDance
        // check, then reports it.
        for (int t = 0; t < 5000; ++t) {
            if (w_.gamestate() == State::kWaiting || w_.gamestate() == State::kDance) break;
            tick_();
            ++ticks;
        }
    }
    return true;
}

bool GameScript::answerAllFour() {
    if (!answerWords(4) || w_.gamestate() != State::kDance) return false;
    runWhile(State::kDance);
    return true;
}

}  // namespace lexova::trekkan::testing
