#pragma once
// The states of the Dabbit game. The window's frame stores the current one as its short code
// (gamestate); the game enters a state only through DabbitGame::enter.

namespace lexova::dabbit {

enum class State : short {
    kPaused = -16,      // set by the window's Pause; nothing moves
    kNoGame = -11,      // no game runs
    kWaitTile = -10,    // the boy waits for a tile to be clicked
    kToTile = -9,       // he walks to the clicked tile
    kCarry = -8,        // he carries it to the ladder and lifts it
    kWaitRung = 0,      // the question marks blink until a rung takes the tile
    kClimb = -7,        // he climbs to the chosen rung
    kPlaced = -6,       // the pair is set into the word
    kMount = -5,        // he climbs onto the diving board
    kPoise = -4,        // he gets ready on the board
    kRunOff = -3,       // he runs along the board
    kLeap = -2,         // he leaps off its end
    kDive = 11,         // he falls into the water
    kSwim1 = 12,        // he comes up
    kSwim2 = 14,        // he swims to the side
    kClimbOut = 15,     // he climbs out of the pool
    kWalkBack = 16,     // he walks back to his waiting place
    kCheer = 18,        // after the fourth word: he cheers
    kDolphinSwim = 17,  // then the dolphin swims until the game ends
};

constexpr short code(State s) { return static_cast<short>(s); }

}  // namespace lexova::dabbit
