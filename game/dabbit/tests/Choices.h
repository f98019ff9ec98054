#pragma once
// The player's right choices, worked out from the rungs the game laid out: which tile slot some
// open rung takes, and which open rung takes the carried tile. Scripted games click these.

#include "dabbit/game/DabbitGame.h"
#include "dabbit/game/KeyChoice.h"

namespace lexova::dabbit::testing {

// Whether open rung r takes pair d and the word it would make is new.
bool rungTakes(const DabbitGame& g, int r, short d);
// A laid-out tile slot whose pair some open rung takes (taken == true) or none takes; -1 if none.
int tileSlot(const DabbitGame& g, bool taken);
// An open rung that takes the carried tile, -1 if none.
int rungForCarriedTile(const DabbitGame& g);

// Where a child sees them: a tile slot's place among the tiles shown, counted from the left, and
// a rung's place counted from the top (both from 0).
int tilePlace(const DabbitGame& g, int slot);
int rungPlace(const DabbitGame& g, int r);
// Where a child clicks them: dabbit::tileMiddle and rungMiddle (dabbit/game/KeyChoice.h).

}  // namespace lexova::dabbit::testing
