// Clicks on the stage: a tile sends the boy to fetch it, then a rung takes the carried pair.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

void DabbitGame::clickstage(short px, short py) {
    // A paused game takes no clicks: an accepted one would start the boy while the clock stands.
    if (frame_.running() != 1 || state() == State::kPaused) return;
    if (seltile >= 0) {
        checkladwords(px, py);
        return;
    }
    clicktile = -1;
    for (short i = 0; i <= 6; ++i) {
        const spriterec& tile = tiles[i];
        if (tile.y < py && py < tile.y + tileheight && tile.x < px && px < tile.x + tilewidth)
            clicktile = i;
    }
    if (clicktile < 0) return;
    // The second tap of a double tap on the tile is the same choice.
    if (!presses_.newChoice(clicktile, frame_.doubleClickMillis())) return;
    const bool right = checkposs() != -1;
    frame_.choicelog().choose(-1, table.digs[tiles[clicktile].frame], right);
    if (!right) {
        donewrong();
        return;
    }
    seltile = clicktile;
    enter(State::kToTile);
}

void DabbitGame::checkladwords(short px, short py) {
    if (!ladderready || rungtaken) return;
    clickrung = -1;
    for (short r = 0; r < rungCount; ++r) {
        if (rungx[r] < px && px < rungx[r] + tilewidth && rungy[r] < py &&
            py < rungy[r] + tileheight)
            clickrung = r;
    }
    if (clickrung < 0) return;
    if (!presses_.newChoice(tileSlots + clickrung, frame_.doubleClickMillis())) return;
    const bool right = checkdone();
    frame_.choicelog().choose(clickrung, table.digs[tiles[seltile].frame], right);
    if (!right) {
        donewrong();  // the boy keeps the tile and waits for another rung
        return;
    }
    enter(State::kClimb);
}

}  // namespace lexova::dabbit
