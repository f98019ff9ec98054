/*
 * Passes sounds on to play_ and remembers the last spoken one with its tick, which is what effect
 * checks before it plays; any other sound that plays clears that memory.
 */
#include "common/SoundGuard.h"

#include <utility>

namespace lexova {

SoundGuard::SoundGuard(Play play, Length length, int millisPerTick)
    : play_(std::move(play)), length_(std::move(length)), millisPerTick_(millisPerTick) {}

void SoundGuard::speak(const std::string& name) {
    play_(name);
    spoken_ = name;
    spokenAt_ = now_;
}

void SoundGuard::effect(const std::string& name) {
    if (speaking()) return;
    // The spoken sound has run out by now, so clearing it in cue loses nothing.
    cue(name);
}

void SoundGuard::cue(const std::string& name) {
    play_(name);
    cut();
}

bool SoundGuard::speaking() const {
    if (spoken_.empty()) return false;
    const std::optional<int> millis = length_(spoken_);
    if (!millis) return true;
    return (now_ - spokenAt_) * millisPerTick_ < *millis;
}

}  // namespace lexova
