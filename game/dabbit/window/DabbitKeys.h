#pragma once
// Dabbit's keys in its window: Qt's keys read as the game's key choice (dabbit/game/KeyChoice.h
// says what each does), the choices pressed as the window's stage clicks, and the rings drawn
// over the stage.

#include <vector>

#include "dabbit/game/KeyChoice.h"

namespace lexova {

class Dabform;
class StageHighlight;

class DabbitKeys {
  public:
    explicit DabbitKeys(Dabform& window);

    // A key while a game runs; true when it is one of the game's keys.
    bool press(int key);
    // Brings the rings up to date with the game; the window calls it after every tick.
    void refresh();

    std::vector<short> shownTiles() const { return choice_.shownTiles(); }
    std::vector<short> rungsFromTop() const { return choice_.rungsFromTop(); }
    int rungCursor() const { return choice_.rungCursor(); }
    bool choosing() const { return choice_.choosing(); }

  private:
    Dabform& w_;
    StageHighlight* highlight_;
    dabbit::KeyChoice choice_;
};

}  // namespace lexova
