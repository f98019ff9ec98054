#pragma once
// The menu opens the game windows through factories that the games register in game/main.cpp,
// one line per game, at namespace scope:
//
//   LEXOVA_GAME_WINDOW(0, makeTrkform)   // Image1(0): Trekkan
//   LEXOVA_GAME_WINDOW(1, makeDabform)   // Image1(1): Dabbit
//
// The game defines the factory in its own library (lexova_trekkan, lexova_dabbit), in namespace
// lexova:  std::unique_ptr<GameWindow> makeTrkform() { return std::make_unique<Trkform>(); }

#include <functional>
#include <memory>

namespace lexova {

class GameWindow;

using GameWindowFactory = std::function<std::unique_ptr<GameWindow>()>;

// Registers the factory of menu button Image1(slot); returns true so it can initialise a static.
bool registerGameWindow(int slot, GameWindowFactory factory);
// The factory of Image1(slot), or an empty function when no game is registered there.
GameWindowFactory gameWindowFactory(int slot);

}  // namespace lexova

#define LEXOVA_GAME_WINDOW(slot, factory)                            \
    namespace lexova {                                               \
    std::unique_ptr<GameWindow> factory();                           \
    }                                                                \
    [[maybe_unused]] static const bool lexova_registered_##factory = \
        lexova::registerGameWindow(slot, [] { return lexova::factory(); });
