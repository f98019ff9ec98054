// main of the whole-program test programs: the offscreen platform, the dummy audio driver, and
// the game windows registered on the menu exactly as the lexova program registers them. Started
// with --child, it runs one child scenario instead of the tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "ChildRuns.h"
#include "frame/GameWindow.h"
#include "menu/GameRegistry.h"

LEXOVA_GAME_WINDOW(0, makeTrkform)  // Image1(0): Trekkan
LEXOVA_GAME_WINDOW(1, makeDabform)  // Image1(1): Dabbit

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (const auto code = lexova::programtest::runChildIfAsked(argc, argv)) return *code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
