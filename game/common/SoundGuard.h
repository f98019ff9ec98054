#pragma once
// The games' one sound channel, where a new sound cuts off the one playing: a spoken word and the
// sound of a wrong choice are heard whole, because a background effect (a footstep, a squeak, a
// splash) that would cut one off is skipped while it plays. Every other sound (a tune, a call,
// the cut of Pause) plays at once as before. Time is counted in the game's timer ticks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lexova {

class SoundGuard {
  public:
    // Plays a named sound; tells how long one lasts in milliseconds, or nothing while that is
    // not known yet (the sound is then taken to be still playing).
    using Play = std::function<void(const std::string& name)>;
    using Length = std::function<std::optional<int>(const std::string& name)>;

    SoundGuard(Play play, Length length, int millisPerTick);

    // A word or the wrong sound: heard whole.
    void speak(const std::string& name);
    // A background effect: skipped while a spoken sound still plays.
    void effect(const std::string& name);
    // Any other sound; it cuts off whatever plays.
    void cue(const std::string& name);
    // A sound played by someone else (a tune): it cut off whatever played.
    void cut() { spoken_.clear(); }
    // One timer tick.
    void tick() { ++now_; }

  private:
    bool speaking() const;

    Play play_;
    Length length_;
    int millisPerTick_;
    std::int64_t now_ = 0;
    std::string spoken_;  // the spoken sound that may still play; empty when none
    std::int64_t spokenAt_ = 0;
};

}  // namespace lexova
