// Clicks on the stage: a tile sends the boy to fetch it, then a rung takes the carried pair.
#include <cmath>

#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

short DabbitGame::pixelX(float X) const {
    return static_cast<short>(std::floor(X / frame_.twipsPerPixelX()));
}
short DabbitGame::pixelY(float Y) const {
    return static_cast<short>(std::floor(Y / frame_.twipsPerPixelY()));
}

void DabbitGame::Kinemo1_MouseDown(short /*Button*/, short /*Shift*/, float X, float Y) {
    // A paused game takes no clicks: an accepted one would start the boy while the clock stands.
    if (frame_.running() != 1 || state() == State::paused) return;
    if (seltile >= 0) {
        checkladwords(X, Y);
        return;
    }
    const short px = pixelX(X);
    const short py = pixelY(Y);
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
    enter(State::totile);
}

void DabbitGame::checkladwords(float X, float Y) {
    if (!ladderready || rungtaken) return;
    const short px = pixelX(X);
    const short py = pixelY(Y);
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
    enter(State::climb);
}

}  // namespace lexova::dabbit
