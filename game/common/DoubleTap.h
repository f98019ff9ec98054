#pragma once
// A second press on the same piece within the system's double-click interval is not a second
// choice: a double tap on a touch screen counts once, as the second press of a mouse double
// click does. Time is counted in the game's timer ticks.

#include <cstdint>

namespace lexova {

class DoubleTap {
  public:
    explicit DoubleTap(int millisPerTick) : millisPerTick_(millisPerTick) {}

    // Whether a press on `piece` (any number naming a piece) is a choice of its own; a press
    // that is one is remembered. intervalMillis is the system's double-click interval.
    bool newChoice(int piece, int intervalMillis);
    // One timer tick.
    void tick() { ++now_; }

  private:
    static constexpr int kNone = -1;

    int millisPerTick_;
    std::int64_t now_ = 0;
    int piece_ = kNone;
    std::int64_t pressedAt_ = 0;
};

}  // namespace lexova
