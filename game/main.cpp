// lexova: the menu of the two games. Each game registers its window here with one line.
#include <QApplication>

#include "ExportCommand.h"
#include "menu/EndOnSignal.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"

// Game windows, one line per game; the game's library defines the factory (see GameRegistry.h).
LEXOVA_GAME_WINDOW(0, makeTrkform)  // Image1(0): Trekkan
LEXOVA_GAME_WINDOW(1, makeDabform)  // Image1(1): Dabbit

// The teachers' window behind the menu's "Teachers" button (lexova_classview_window).
LEXOVA_CLASS_WINDOW(makeClassProgressWindow)

int main(int argc, char** argv) {
    // The command line (--export-csv, --set-teacher-password, ...) runs without a window or a
    // display.
    if (const auto exitCode = lexova::classview::runCommandLine(argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    // Hiding the menu while a game is open must not end the program; closing the menu does.
    app.setQuitOnLastWindowClosed(false);
    lexova::Menuform menu;
    menu.show();
    lexova::endOnTerminationSignals(menu);
    return app.exec();
}
