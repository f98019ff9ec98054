/*
 * Records the choices of one game and times them on a clock that stands still during pauses.
 * begin() clears everything, so the words must be offered after it; ask() marks the moment from
 * which choose() measures, and detail() copies the result out without changing the log.
 */
#include "play/ChoiceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lexova {

void ChoiceLog::begin() {
    offered_ = {};
    choices_.clear();
    errcount_ = 0;
    begun_ = seconds_();
    pausedBefore_ = 0;
    pausedSince_ = -1;
    asked_ = 0;
}

// A pause still in progress counts as well. Begun at 100, paused from 110 to 130 and read at 140,
// the game has run 40 - 20 = 20 seconds.
double ChoiceLog::playSeconds() const {
    const double now = seconds_();
    const double paused = pausedBefore_ + (pausedSince_ >= 0 ? now - pausedSince_ : 0);
    return now - begun_ - paused;
}

void ChoiceLog::ask() { asked_ = playSeconds(); }

void ChoiceLog::choose(int slot, const std::string& chosen, bool right) {
    // A clock set back meanwhile gives 0, not a negative time.
    const double tenths = std::clamp(std::round((playSeconds() - asked_) * 10), 0.0,
                                     double(std::numeric_limits<int>::max()));
    // Stored in whole tenths: an answer 3.26 seconds after ask() becomes 33.
    choices_.push_back({slot, chosen, right, static_cast<int>(tenths)});
    // The count stops at the largest short, while the choices go on being recorded.
    if (!right && errcount_ < std::numeric_limits<short>::max()) ++errcount_;
}

records::GameDetail ChoiceLog::detail(short reas, double started) const {
    records::GameDetail d;
    d.started = records::startText(started);
    // Trekkan's fallen climbers (1) and Dabbit's time run out (3) both lose the game.
    d.end = reas == 0                ? records::GameEnd::Won
            : reas == 1 || reas == 3 ? records::GameEnd::Lost
                                     : records::GameEnd::Stopped;
    d.offered = offered_;
    d.choices = choices_;
    return d;
}

void ChoiceLog::pause() {
    // A repeated pause() keeps the first start, so no paused time is lost.
    if (pausedSince_ < 0) pausedSince_ = seconds_();
}

void ChoiceLog::resume() {
    if (pausedSince_ < 0) return;
    pausedBefore_ += seconds_() - pausedSince_;
    pausedSince_ = -1;
}

}  // namespace lexova
