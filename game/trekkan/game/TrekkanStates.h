#pragma once
// The states of the Trekkan game. The window's frame stores the current one as its short code
// (gamestate); the game enters a state only through TrekkanGame::enter.

namespace lexova::trekkan {

enum class State : short {
    kIdle = -4,    // no game: the scene stands still until Play
    kPaused = -3,  // nothing moves; Play restores the state the pause saved
    kOpening = -2,
    kWalkIn = -1,
    kWaiting = 0,  // for a click on a block
    kWalkToBlock = 1,
    kLift = 2,
    kCarry = 3,
    kLowerOntoRope = 4,
    kHoist = 5,
    kIntoSlot = 6,
    kRest = 7,
    kWalkBack = 8,
    kDance = 9,
    kGameOver = 10,
};

constexpr short code(State s) { return static_cast<short>(s); }
constexpr State stateOf(short stored) { return static_cast<State>(stored); }
// The window and its tests compare the stored code with a state.
constexpr bool operator==(short stored, State s) { return stored == code(s); }

}  // namespace lexova::trekkan
