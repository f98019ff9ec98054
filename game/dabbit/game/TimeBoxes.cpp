// The game clock: twenty time boxes that turn red from the right as time passes.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

void DabbitGame::cleartime() {
    for (int i = 0; i < timeBoxes; ++i) frame_.setTimeBoxRed(i, false);
    lastred = timeBoxes - 1;
    boxesleft = timeBoxes;
}

void DabbitGame::checktime() {
    if (!(frame_.clockon() && frame_.running() == 1)) return;
    // Once the fourth word is made the game is won: its cheer and dolphin take no time. A wrong
    // choice just before it took its boxes all the same, and they show it.
    if (wordsdone >= rungCount) {
        if (clockticks > boxticks) {
            for (int i = boxesleft; i <= lastred; ++i) frame_.setTimeBoxRed(i, true);
            lastred = boxesleft;
            clockticks = 0;
        }
        return;
    }
    ++clockticks;
    if (clockticks <= boxticks) return;
    --boxesleft;
    if (boxesleft > 0) {
        for (int i = boxesleft; i <= lastred; ++i) frame_.setTimeBoxRed(i, true);
        clockticks = 0;
        lastred = boxesleft;
    } else {
        for (int i = 0; i <= lastred; ++i) frame_.setTimeBoxRed(i, true);
        frame_.setLabel1("Game Over!");
        frame_.endofgame(3);
    }
}

// Three boxes at once and, through clockticks, a fourth at the next tick.
void DabbitGame::donewrong() {
    sounds_.speak("wrong");
    boxesleft =
        static_cast<short>(boxesleft - wrongCostsBoxes < 0 ? 0 : boxesleft - wrongCostsBoxes);
    clockticks = static_cast<short>(boxticks + 1);
}

}  // namespace lexova::dabbit
