#pragma once
// Dabbit's keys. The letter pairs share their first letters, so the tiles are numbered: 1 to 7
// choose the tile in its place on the stage, counted from the left among the tiles shown. While
// the boy has a tile, 1 to 4 choose the rung counted from the top, or the arrow keys move a ring
// from rung to rung and Enter chooses the ringed one. Each choice is the click on the middle of
// the piece, so the game checks, sounds and penalises it as a click.
//
// While a choice made with the keys goes on, rings show the chosen tile (in its row, and in the
// boy's hands at the ladder) and the rung under the arrow keys. A choice made with the mouse
// shows none.

#include <QPoint>
#include <QRect>
#include <vector>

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

    // The tile slots shown on the stage, left to right.
    std::vector<short> shownTiles() const;
    // The rungs, top first.
    std::vector<short> rungsFromTop() const;
    // The rung under the arrow keys, counted from the top (0 to 3).
    int rungCursor() const { return cursor_; }
    // Whether a choice made with the keys goes on.
    bool choosing() const { return choosing_; }

  private:
    bool chooseTile(int place);
    void chooseRung(int place);
    void moveCursor(int by);
    std::vector<QRect> rings() const;

    Dabform& w_;
    StageHighlight* highlight_;
    bool choosing_ = false;
    int cursor_ = 0;
};

}  // namespace lexova
