#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A replay of where the game puts its sprites, tick by tick, so that the review sheets show
// the pictures at their real places: one word from a tile slot to a rung and back, the cheer
// and the dolphin.
namespace dabbit::trace {

struct Placement {
    int frame, x, y;
};

// What is on the stage after one tick, in the order the game created its sprites (the
// drawing order). `placingPair` is the pair pasted into the word on that tick.
struct Tick {
    std::string phase;
    std::optional<Placement> boyLarge, dolphin, carriedTile, placingPair, boySmall, splash;
    std::array<std::optional<Placement>, 4> questions;
};

// One word: the boy fetches the tile of `slot`, climbs to `rung`, dives and comes back.
// `lastWord` ends with the cheer instead of the walk back.
std::vector<Tick> word(int slot, int rung, bool lastWord);
// The dolphin's swim after the last word.
std::vector<Tick> dolphinSwim();

}  // namespace dabbit::trace
