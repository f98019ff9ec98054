#pragma once
// The child's choices in the game being played, as the game reports them: the words its question
// offers, when it starts waiting for an answer, and each choice it takes or refuses. A refused
// choice is the game's error: the error count the progress record stores is the number of them.
// The answer times leave out the time the game stood paused. Standard library only.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "records/GameDetail.h"

namespace lexova {

class ChoiceLog {
  public:
    // `seconds` is the wall clock in seconds.
    explicit ChoiceLog(std::function<double()> seconds) : seconds_(std::move(seconds)) {}

    // Play: a new game, no words offered, no choices, no errors.
    void begin();
    // The words of the game's question, slot by slot.
    void offer(const std::array<std::string, 4>& words) { offered_ = words; }
    // The game waits for a choice from now on.
    void ask();
    // A choice the game took (right) or refused (wrong) for `slot` (-1: one not yet for a slot).
    void choose(int slot, const std::string& chosen, bool right);
    void pause();
    void resume();

    // The detail of the game, ended with endofgame's reason (0 won, 1 Trekkan lost, 2 stopped,
    // 3 Dabbit's time ran out), that started at `started` (an OLE date); its place in the
    // progress file is the saver's to set.
    records::GameDetail detail(short reas, double started) const;

    short errcount() const { return errcount_; }
    const std::vector<records::Choice>& choices() const { return choices_; }
    const std::array<std::string, 4>& offered() const { return offered_; }

  private:
    // Seconds the game has run since begin(), pauses left out.
    double playSeconds() const;

    std::function<double()> seconds_;
    std::array<std::string, 4> offered_;
    std::vector<records::Choice> choices_;
    short errcount_ = 0;
    double begun_ = 0;
    double pausedBefore_ = 0;  // seconds paused before the pause in progress, if any
    double pausedSince_ = -1;  // when the pause in progress began; -1 when none is
    double asked_ = 0;         // playSeconds() when the question was put
};

}  // namespace lexova
