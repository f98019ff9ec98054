#pragma once
// A whole Dabbit game played as a child would: Play, then the right tile and the right rung for
// each of the four words, with the ticks fired by the test. Clicks are stage pixels; how they
// reach the window (the handler directly, or a mouse press on the real control) is the caller's.

#include <functional>

#include "dabbit/window/Dabform.h"

namespace lexova::dabbit::testing {

struct ScriptedPlay {
    std::function<void()> tick;
    std::function<void(int px, int py)> click;
    // Called after every tick with its number, e.g. to film the stage.
    std::function<void(int tick)> afterTick;
};

// The click a child makes before the next tick, if any: the right tile once the boy stands
// waiting at his start (he already did during the last tick), the right rung once he waits at the
// ladder. `lastTicked` is the state the last tick ran in.
void clickTheRightChoice(Dabform& w, State lastTicked,
                         const std::function<void(int px, int py)>& click);
// The same choices, made some other way: chooseTile gets the tile slot, chooseRung the rung.
void makeTheRightChoice(Dabform& w, State lastTicked,
                        const std::function<void(int slot)>& chooseTile,
                        const std::function<void(int rung)>& chooseRung);

// Presses Play and plays until the game ends or limit ticks have passed; returns the ticks fired.
int playWholeGame(Dabform& w, const ScriptedPlay& play, int limit = 5000);

}  // namespace lexova::dabbit::testing
