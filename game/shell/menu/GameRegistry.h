#pragma once
// The menu opens the game windows through factories that the games register in game/main.cpp,
// one line per game, at namespace scope:
//
//   LEXOVA_GAME_WINDOW(0, makeTrkform)   // Image1(0): Trekkan
//   LEXOVA_GAME_WINDOW(1, makeDabform)   // Image1(1): Dabbit
//
// The game defines the factory in its own library (lexova_trekkan, lexova_dabbit), in namespace
// lexova:  std::unique_ptr<GameWindow> makeTrkform() { return std::make_unique<Trkform>(); }
//
// The teachers' window registers the same way, with one line:
//
//   LEXOVA_CLASS_WINDOW(makeClassProgressWindow)
//
// defined in its library (lexova_classview_window) as std::unique_ptr<QWidget> in namespace lexova.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace lexova {

class GameWindow;

using GameWindowFactory = std::function<std::unique_ptr<GameWindow>()>;
// Brings the player files in step with the class folder on a server before the teachers' window
// reads them; returns why they could not be ("" when they are, or when there is no class folder).
using ClassFolderFreshen = std::function<QString()>;
using ClassWindowFactory = std::function<std::unique_ptr<QWidget>(ClassFolderFreshen)>;

// Registers the factory of menu button Image1(slot); returns true so it can initialise a static.
bool registerGameWindow(int slot, GameWindowFactory factory);
// The factory of Image1(slot), or an empty function when no game is registered there.
GameWindowFactory gameWindowFactory(int slot);

// The factory of the teachers' window behind the menu's "Teachers" button; empty when none.
bool registerClassWindow(ClassWindowFactory factory);
ClassWindowFactory classWindowFactory();

}  // namespace lexova

#define LEXOVA_GAME_WINDOW(slot, factory)                            \
    namespace lexova {                                               \
    std::unique_ptr<GameWindow> factory();                           \
    }                                                                \
    [[maybe_unused]] static const bool lexova_registered_##factory = \
        lexova::registerGameWindow(slot, [] { return lexova::factory(); });

#define LEXOVA_CLASS_WINDOW(factory)                                                              \
    namespace lexova {                                                                            \
    std::unique_ptr<QWidget> factory(ClassFolderFreshen);                                         \
    }                                                                                             \
    [[maybe_unused]] static const bool lexova_registered_##factory = lexova::registerClassWindow( \
        [](lexova::ClassFolderFreshen f) { return lexova::factory(std::move(f)); });
