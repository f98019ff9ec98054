#pragma once
// Plays Trekkan in a real Trkform like a child who knows every answer: it reads the question
// from the window's word model, finds the block that completes the current slot with a word not
// yet made, and presses on it. How a tick is fired and how a press reaches the window is up to
// the test (a direct event on a recording stage, or a real mouse press on the real control).

#include <QPoint>
#include <functional>

#include "trekkan/window/Trkform.h"

namespace lexova::trekkan::testing {

class GameScript {
  public:
    GameScript(Trkform& w, std::function<void()> tick, std::function<void(QPoint)> pressAt)
        : w_(w), tick_(std::move(tick)), pressAt_(std::move(pressAt)) {}

    // Ticks while the game is in state `s`; returns the ticks fired (stops at `limit`).
    int runWhile(State s, int limit = 100000);
    // Blocks chosen some other way than a press at their centre (with the keys).
    void chooseBlocksWith(std::function<void(short block)> choose) { choose_ = std::move(choose); }

    // The stage pixel in the middle of block j as it stands on its camel.
    QPoint blockCentre(short j) const;
    // A beginning accepted for the current slot and not yet made, or -1.
    short rightBlock() const;
    // From Play's walk-in: answers `words` slots, each carried up to its slot and the boys back;
    // after the fourth the dance has begun. False as soon as a step goes wrong.
    bool answerWords(int words);
    // From Play's walk-in to the end of the dance; false as soon as a step goes wrong.
    bool answerAllFour();

    int ticks = 0;

  private:
    Trkform& w_;
    std::function<void()> tick_;
    std::function<void(QPoint)> pressAt_;
    std::function<void(short)> choose_;
};

}  // namespace lexova::trekkan::testing
