// A whole Trekkan game through the real window, the real control and real files: the test fires
// the ticks, reads the question and presses the right blocks on the control's own widget, so the
// presses travel the control's MouseDown event and the host's conversion to twips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "GameScript.h"
#include "LiveProgram.h"
#include "frame/PictureButton.h"
#include "game/TrekkanStates.h"
#include "runtime/Messages.h"
#include "window/Trkform.h"

namespace lexova::trekkan::testing {
namespace {

TEST(TrekkanEndToEnd, ScriptedGameEndsInTheRecordAndTheReport) {
    LiveProgram live(QStringLiteral(LEXOVA_PROGRAM_DIR), QStringLiteral("Bea"), 3);
    ASSERT_TRUE(live.problem().isEmpty()) << live.problem().toStdString();

    QWidget* kinemo = nullptr;
    Trkform w([&kinemo](QWidget* parent, KinemoEvents* events) {
        auto site = makeLiveStageSite(parent, events);
        kinemo = site->widget();
        return site;
    });
    w.load();
    ASSERT_NE(kinemo, nullptr);
    ASSERT_EQ(w.Kinemo1().GetSpriteTotal(), 19) << "the real control holds the scene";
    ASSERT_EQ(w.game().boyb, 19) << "every picture loaded";

    GameScript script(
        w, [&w] { w.Kinemo1_Timer(); },
        [kinemo](QPoint p) { QTest::mousePress(kinemo, Qt::LeftButton, {}, p); });
    EXPECT_EQ(script.runWhile(State::kOpening), 8);
    EXPECT_TRUE(w.Frame5()->isVisible());

    QTest::mousePress(w.playBar().plopt(0), Qt::LeftButton);
    ASSERT_EQ(w.running(), 1);
    ASSERT_TRUE(script.answerAllFour());

    // endofgame(0): idle, no game, the options back, the stage at one tick a second.
    EXPECT_EQ(w.gamestate(), State::kIdle);
    EXPECT_EQ(w.running(), 0);
    EXPECT_TRUE(w.Frame5()->isVisible());
    EXPECT_EQ(w.Kinemo1().Fps(), 1);

    const std::vector<GameRecord> games = live.folder().games();
    ASSERT_EQ(games.size(), 1u);
    std::vector<std::string> made;
    for (const std::string& word : games[0].words) made.push_back(word.substr(0, word.find(' ')));
    EXPECT_EQ(made, w.words().madewords);

    rt::setModalObserver([](QWidget* modal) { modal->close(); });
    QTest::mouseClick(w.options().repcom(), Qt::LeftButton);
    rt::setModalObserver({});
    for (const std::string& word : games[0].words) {
        const QString trimmed = QString::fromStdString(word).trimmed();
        EXPECT_TRUE(w.repForm()->reporttext().contains(trimmed + QStringLiteral(" x 1 \t")))
            << trimmed.toStdString();
    }
    EXPECT_TRUE(w.repForm()->reporttext().contains(QStringLiteral("Total: 4 (4%)")));
}

}  // namespace
}  // namespace lexova::trekkan::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
