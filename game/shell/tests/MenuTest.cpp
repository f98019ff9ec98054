/*
 * Drives the menu window with simulated clicks and checks the hand-over to a game window and back.
 * A click on a picture runs the factory registered for that slot; the menu hides while the game is
 * open and shows again when it closes or fails to load. The factory registry is shared by the
 * tests here, so those that fill slots 0 and 1 empty them again before they end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ShellTestSupport.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// Counts factory calls across the whole run and is never reset, so a test compares it with a value
// taken just before the click.
int opened = 0;

std::unique_ptr<GameWindow> makeTestTrekkan() {
    ++opened;
    return std::make_unique<TestGame>(GameConfig::trekkan(), nullptr);
}

std::unique_ptr<GameWindow> makeTestDabbit() {
    ++opened;
    return std::make_unique<TestGame>(GameConfig::dabbit(), nullptr);
}
}  // namespace

TEST(Menu, WindowAndButtons) {
    Menuform menu;
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Quillon Software - \"Vellumy\" Lexova"));
    EXPECT_EQ(menu.size(), QSize(792, 546));
    EXPECT_EQ(menu.Image1[0]->geometry(), QRect(560, 214, 80, 44));
    EXPECT_EQ(menu.Image1[1]->geometry(), QRect(560, 420, 80, 44));
    EXPECT_FALSE(menu.windowIcon().isNull());
}

TEST(Menu, OpensFreshGameWindowsAndComesBack) {
    ProgramDirFixture p;
    registerGameWindow(0, makeTestTrekkan);
    registerGameWindow(1, makeTestDabbit);
    Menuform menu;
    bool ended = false;
    menu.onEnd = [&] { ended = true; };
    menu.show();
    // Slot 0 comes round twice, so the third pass shows that a closed game is built anew: the
    // count must rise again.
    for (int slot : {0, 1, 0}) {
        const int before = opened;
        QTest::mouseClick(menu.Image1[static_cast<size_t>(slot)], Qt::LeftButton);
        EXPECT_EQ(opened, before + 1);
        ASSERT_NE(menu.gameWindow(), nullptr);
        // The cast holds because both registered factories build a TestGame.
        auto* game = static_cast<TestGame*>(menu.gameWindow());
        EXPECT_EQ(game->config().kind, slot == 0 ? GameKind::Trekkan : GameKind::Dabbit);
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(game->isVisible());
        EXPECT_EQ(game->hooks.front(), "Form_Load");
        // A game in progress is abandoned without a record when the window closes.
        game->plopt_MouseDown(0);
        game->close();
        EXPECT_TRUE(menu.isVisible());
        EXPECT_FALSE(ended);
        // No event loop runs here, so the deferred deletion of the closed window has to be
        // delivered by hand before gameWindow() can be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(menu.gameWindow(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(p.path("/trk/pupils/trk1")));
    EXPECT_FALSE(QFile::exists(p.path("/pupils/1")));
    // Closing the menu itself, unlike closing a game, must call onEnd.
    menu.close();
    EXPECT_TRUE(ended);
    registerGameWindow(0, {});
    registerGameWindow(1, {});
}

TEST(Menu, AMissingStageControlIsReportedAndTheMenuComesBack) {
    ProgramDirFixture p;
    // No control is registered, and the tests' folder holds no libkinemo.so.
    QTemporaryDir registryHome;
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", registryHome.path().toUtf8());
    registerGameWindow(
        0, [] { return std::make_unique<TestGame>(GameConfig::trekkan(), makeLiveStageSite); });
    Menuform menu;
    menu.show();
    // Must exist before the click, because the error box opens and is answered while the click is
    // still being handled.
    ModalAnswers answers({Answer::Ok});
    QTest::mouseClick(menu.Image1[0], Qt::LeftButton);
    // Undone before the first ASSERT, which would leave the test early and let this factory and
    // the changed environment reach later tests.
    registerGameWindow(0, {});
    qputenv("XDG_DATA_HOME", oldHome);

    ASSERT_EQ(answers.seen.size(), 1u);
    const SeenModal& box = answers.seen[0];
    EXPECT_EQ(box.title, QStringLiteral("Lexova"));
    EXPECT_TRUE(box.critical);
    EXPECT_FALSE(box.yesNo);
    // The loader's result code (the class is not available) and its text, naming the library.
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Unexpected error :-2147221231 occurred: ")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("libkinemo.so"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("before attempting to reload Trekkan.")));
    EXPECT_TRUE(menu.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu.gameWindow(), nullptr);
    // The game never loaded: its first start would have written the names file.
    EXPECT_FALSE(QFile::exists(p.path("/trk/pupils/trknames.txt")));
}

TEST(Menu, AnUnbuiltGameLeavesTheMenuOpen) {
    Menuform menu;
    menu.show();
    // Slot 1 has no factory at this point, so the click must neither hide the menu nor create a
    // window.
    QTest::mouseClick(menu.Image1[1], Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.gameWindow(), nullptr);
}

// The one line a game adds to main.cpp.
LEXOVA_GAME_WINDOW(7, makeMacroRegisteredGame)

std::unique_ptr<GameWindow> lexova::makeMacroRegisteredGame() {
    return std::make_unique<TestGame>(GameConfig::dabbit(), nullptr);
}

TEST(Menu, RegistrationLineRegistersTheFactory) {
    // Nothing in this test registers slot 7; the factory found there comes from the macro line
    // above.
    const GameWindowFactory factory = gameWindowFactory(7);
    ASSERT_TRUE(static_cast<bool>(factory));
    EXPECT_EQ(factory()->config().kind, GameKind::Dabbit);
}
