// Keyboard play in the game window's frame: Space, Escape, F1 and F11 in the states where they
// act and where they do not, the game's own keys offered only during a game, and no key acting
// while a name is typed, while a modal window waits, or twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <sstream>

#include "ShellTestSupport.h"
#include "frame/PictureButton.h"
#include "records/ProgressFile.h"
#include "runtime/Messages.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {

// The minimal game, taking every key offered to it.
class KeyedGame : public TestGame {
  public:
    using TestGame::TestGame;
    std::vector<int> offered;
    bool gameKey(int key) override {
        offered.push_back(key);
        return true;
    }
};

struct Opened {
    explicit Opened(GameConfig config) : game(std::move(config), &stage) { game.load(); }
    lexova::testing::RecordingStage* stage = nullptr;
    KeyedGame game;
};

int key(const std::string& name) {
    static const std::map<std::string, int> keys = {
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"F1", Qt::Key_F1},
        {"F11", Qt::Key_F11},     {"T", Qt::Key_T},           {"5", Qt::Key_5}};
    return keys.at(name);
}

// Keys pressed in the window, "state=N" for the game moving on to state N by itself, and
// "hidebar" for the play bar hidden (as in Trekkan's opening).
void perform(KeyedGame& w, const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        if (step.rfind("state=", 0) == 0) {
            w.setgamestate(static_cast<short>(std::stoi(step.substr(6))));
        } else if (step == "hidebar") {
            w.Frame6()->hide();
        } else {
            QTest::keyClick(&w, static_cast<Qt::Key>(key(step)));
        }
    }
}

int checkedPlopt(const GameWindow& w) {
    for (int i = 0; i < 3; ++i)
        if (w.playBar().plopt(i)->isChecked()) return i;
    return -1;
}

size_t recordedGames(GameWindow& w) {
    return records::readProgress(w.progress().pupilprefix() + "1", w.progress().reclen())
        .games.size();
}

TEST(KeyboardPlay, ShellKeysActOnlyWhereTheirButtonsWould) {
    struct Row {
        GameKind kind;
        std::string steps;
        short running;
        short gamestate;
        int checked;
        int helpShown;
        bool fullScreen;
        size_t offered;  // keys offered to the game
        size_t recorded;
    };
    // The test game's startgame puts the game into state 5.
    const Row rows[] = {
        {GameKind::Trekkan, "Space", 1, 5, 0, 0, false, 0, 0},
        {GameKind::Trekkan, "Space state=7 Space", 1, -3, 1, 0, false, 0, 0},
        {GameKind::Trekkan, "Space state=7 Space Space", 1, 7, 0, 0, false, 0, 0},
        {GameKind::Dabbit, "Space state=-9 Space", 1, -16, 1, 0, false, 0, 0},
        {GameKind::Dabbit, "Space state=-9 Space Space", 1, -9, 0, 0, false, 0, 0},
        {GameKind::Trekkan, "hidebar Space", 0, -4, 2, 0, false, 0, 0},
        {GameKind::Trekkan, "Space Escape", 0, -4, 2, 0, false, 0, 1},
        {GameKind::Dabbit, "Space state=-9 Space Escape", 0, -11, 2, 0, false, 0, 1},
        {GameKind::Trekkan, "Escape", 0, -4, 2, 0, false, 0, 0},
        {GameKind::Trekkan, "F11", 0, -4, 2, 0, true, 0, 0},
        {GameKind::Trekkan, "F11 F11", 0, -4, 2, 0, false, 0, 0},
        {GameKind::Dabbit, "Space F11 Escape", 1, 5, 0, 0, false, 0, 0},
        {GameKind::Dabbit, "Space F11 Escape Escape", 0, -11, 2, 0, false, 0, 1},
        {GameKind::Trekkan, "F1", 0, -4, 2, 1, false, 0, 0},
        {GameKind::Dabbit, "Space F1", 1, 5, 0, 0, false, 0, 0},
        {GameKind::Dabbit, "Space Escape F1", 0, -11, 2, 1, false, 0, 1},
        {GameKind::Trekkan, "T 5", 0, -4, 2, 0, false, 0, 0},
        {GameKind::Trekkan, "Space T 5", 1, 5, 0, 0, false, 2, 0},
        {GameKind::Trekkan, "Space T Escape T", 0, -4, 2, 0, false, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        ProgramDirFixture p;
        writeBytes(p.path(row.kind == GameKind::Trekkan ? "/trk/trkhelp.txt" : "/help.txt"),
                   "help\r\n");
        Opened w(row.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit());
        w.game.startedState = 5;
        ModalAnswers answers;
        perform(w.game, row.steps);
        EXPECT_EQ(w.game.running(), row.running);
        EXPECT_EQ(w.game.gamestate(), row.gamestate);
        EXPECT_EQ(checkedPlopt(w.game), row.checked);
        EXPECT_EQ(answers.seen.size(), static_cast<size_t>(row.helpShown));
        EXPECT_EQ(w.game.windowState().testFlag(Qt::WindowFullScreen), row.fullScreen);
        EXPECT_EQ(w.game.offered.size(), row.offered);
        EXPECT_EQ(recordedGames(w.game), row.recorded);
    }
}

TEST(KeyboardPlay, NoKeyActsWhileANameIsTyped) {
    ProgramDirFixture p;
    Opened w(GameConfig::trekkan());
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);  // Add
    QLineEdit* nameBox = w.game.players().Combo2()->lineEdit();
    ASSERT_TRUE(w.game.players().Combo2()->isVisible());
    for (const Qt::Key k : {Qt::Key_A, Qt::Key_Space, Qt::Key_T, Qt::Key_1})
        QTest::keyClick(nameBox, k);
    EXPECT_EQ(nameBox->text(), QStringLiteral("a t1"));
    QTest::keyClick(nameBox, Qt::Key_F11);
    QTest::keyClick(nameBox, Qt::Key_Escape);
    EXPECT_EQ(w.game.running(), 0);
    EXPECT_FALSE(w.game.windowState().testFlag(Qt::WindowFullScreen));
}

TEST(KeyboardPlay, NoKeyActsWhileAModalWindowWaits) {
    const struct {
        const char* what;
        std::function<void(KeyedGame&)> open;
    } modals[] = {
        {"a message box", [](KeyedGame& w) { w.messages().smess(QStringLiteral("Wait")); }},
        {"the help text", [](KeyedGame& w) { w.dohelp(); }},
    };
    for (const auto& modal : modals) {
        SCOPED_TRACE(modal.what);
        ProgramDirFixture p;
        writeBytes(p.path("/help.txt"), "help\r\n");
        Opened w(GameConfig::dabbit());
        w.game.startedState = 5;
        w.game.plopt_MouseDown(0);  // a game runs: Space would pause, T is the game's
        int seen = 0;
        rt::setModalObserver([&](QWidget* box) {
            ++seen;
            for (const Qt::Key k : {Qt::Key_Space, Qt::Key_T, Qt::Key_Escape, Qt::Key_F11}) {
                QTest::keyClick(&w.game, k);
                QTest::keyClick(w.game.playBar().plopt(0), k);
            }
            box->close();
        });
        modal.open(w.game);
        rt::setModalObserver({});
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(w.game.gamestate(), 5);
        EXPECT_EQ(w.game.running(), 1);
        EXPECT_TRUE(w.game.offered.empty());
        EXPECT_FALSE(w.game.windowState().testFlag(Qt::WindowFullScreen));
    }
}

// Space on a focused button would press it too (a push button clicks, a play-bar button shows
// itself pressed); the key acts once, as Play or Pause, and the button never sees it.
TEST(KeyboardPlay, SpaceOnAFocusedButtonActsOnce) {
    ProgramDirFixture p;
    Opened w(GameConfig::trekkan());
    w.game.startedState = 5;
    ModalAnswers answers;
    QPushButton* report = w.game.options().repcom();
    report->setFocus();
    QTest::keyClick(report, Qt::Key_Space);
    EXPECT_EQ(w.game.running(), 1);
    EXPECT_TRUE(answers.seen.empty()) << "the report did not open";

    PictureButton* pause = w.game.playBar().plopt(1);
    pause->setFocus();
    QTest::keyClick(pause, Qt::Key_Space);
    EXPECT_EQ(w.game.gamestate(), -3);
    EXPECT_EQ(checkedPlopt(w.game), 1);
    QTest::keyClick(pause, Qt::Key_Space);
    EXPECT_EQ(w.game.gamestate(), 5);
    EXPECT_EQ(checkedPlopt(w.game), 0);

    // Held down, the key plays or pauses once.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(pause, &held);
    EXPECT_EQ(w.game.gamestate(), 5);
    // With Ctrl, Alt or Meta a key is not the game's.
    QTest::keyClick(pause, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(pause, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(w.game.gamestate(), 5);
    EXPECT_TRUE(w.game.offered.empty());
    EXPECT_EQ(w.game.progress().gamerec().pauses, 1);
}

}  // namespace
