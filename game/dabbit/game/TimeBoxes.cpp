// The game clock: twenty time boxes that turn red from the right as time passes.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

void DabbitGame::cleartime() {
    for (int i = 0; i < timeBoxes; ++i) host_.setTimeBoxRed(i, false);
    lastred = timeBoxes - 1;
    boxesleft = timeBoxes;
}

void DabbitGame::checktime() {
    // Once the fourth word is made the game is won: its cheer and dolphin run out of time.
    if (!(clockon && running == 1) || wordsdone >= rungCount) return;
    ++clockticks;
    if (clockticks <= boxticks) return;
    --boxesleft;
    if (boxesleft > 0) {
        for (int i = boxesleft; i <= lastred; ++i) host_.setTimeBoxRed(i, true);
        clockticks = 0;
        lastred = boxesleft;
    } else {
        for (int i = 0; i <= lastred; ++i) host_.setTimeBoxRed(i, true);
        host_.setLabel1("Game Over!");
        host_.endofgame(3);
    }
}

// Three boxes at once and, through clockticks, a fourth at the next tick.
void DabbitGame::donewrong() {
    host_.noise("wrong");
    boxesleft = static_cast<short>(boxesleft - 3 < 0 ? 0 : boxesleft - 3);
    clockticks = static_cast<short>(boxticks + 1);
}

}  // namespace lexova::dabbit
