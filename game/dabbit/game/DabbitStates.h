#pragma once
// The states of the Dabbit game, stored in the window frame's gamestate under these codes.

namespace lexova::dabbit {

enum class State : short {
    paused = -16,      // set by the window's Pause; nothing moves
    nogame = -11,      // no game runs
    waittile = -10,    // the boy waits for a tile to be clicked
    totile = -9,       // he walks to the clicked tile
    carry = -8,        // he carries it to the ladder and lifts it
    waitrung = 0,      // the question marks blink until a rung takes the tile
    climb = -7,        // he climbs to the chosen rung
    placed = -6,       // the pair is set into the word
    mount = -5,        // he climbs onto the diving board
    poise = -4,        // he gets ready on the board
    runoff = -3,       // he runs along the board
    leap = -2,         // he leaps off its end
    dive = 11,         // he falls into the water
    swim1 = 12,        // he comes up
    swim2 = 14,        // he swims to the side
    climbout = 15,     // he climbs out of the pool
    walkback = 16,     // he walks back to his waiting place
    cheer = 18,        // after the fourth word: he cheers
    dolphinswim = 17,  // then the dolphin swims until the game ends
};

// The code stored in the frame's gamestate.
constexpr short code(State s) { return static_cast<short>(s); }

}  // namespace lexova::dabbit
