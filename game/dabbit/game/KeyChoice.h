#pragma once
// Dabbit's keys, whatever window reads them. The letter pairs share their first letters, so the
// tiles are numbered: 1 to 7 choose the tile in its place on the stage, counted from the left
// among the tiles shown. While the boy has a tile, 1 to 4 choose the rung counted from the top,
// or the arrow keys move a ring from rung to rung and Enter chooses the ringed one. Each choice
// is the click on the middle of the piece, so the game checks, sounds and penalises it as a click.
//
// While a choice made with the keys goes on, rings show the chosen tile (in its row, and in the
// boy's hands at the ladder) and the rung under the arrow keys. A choice made with the mouse
// shows none.

#include <array>
#include <functional>
#include <vector>

#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

// Where a click takes a piece: the stage pixel in the middle of a tile slot, or of a rung's gap.
StagePoint tileMiddle(const DabbitGame& game, int slot);
StagePoint rungMiddle(const DabbitGame& game, int rung);

class KeyChoice {
  public:
    // A key of the game: a digit (1 to 9), an arrow, Enter, or something else.
    enum class Key { Digit, Up, Down, Enter, Other };
    struct Box {
        int x, y, width, height;
    };
    // Presses the stage at a stage pixel, as the window's click does.
    using Click = std::function<void(int x, int y)>;

    explicit KeyChoice(const DabbitGame& game) : game_(game) {}

    // A key while a game runs; true when it is one of the game's keys.
    bool press(Key key, int digit, const Click& click);
    // Brings the choice up to date with the game; the window calls it after every tick.
    void refresh(bool running);
    // The rings to show; pausedFrom is the state a pause saved.
    std::vector<Box> rings(State pausedFrom) const;

    // The tile slots shown on the stage, left to right.
    std::vector<short> shownTiles() const;
    // The rungs, top first.
    std::vector<short> rungsFromTop() const;
    // The rung under the arrow keys, counted from the top (0 to 3).
    int rungCursor() const { return cursor_; }
    // Whether a choice made with the keys goes on.
    bool choosing() const { return choosing_; }

    // A piece's hit box that starts at (x, y).
    static Box pieceAt(int x, int y);

  private:
    bool chooseTile(int place, const Click& click);
    void chooseRung(int place, const Click& click);

    const DabbitGame& game_;
    bool choosing_ = false;
    int cursor_ = 0;
};

}  // namespace lexova::dabbit
