// Whole Dabbit games through the program: the menu opens Dabform over the real control, the play
// bar's buttons are pressed with the mouse, tiles and rungs are clicked on the control, ticks
// arrive through the control's own timer, and each game ends in the player's progress file and
// the report.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "BigScreens.h"
#include "Choices.h"
#include "Filmstrip.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "dabbit/window/Dabform.h"
#include "frame/StageHighlight.h"

namespace lexova::programtest {
namespace {

using namespace dabbit;

class DabbitGames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
        openDabbit();
    }

    void openDabbit() {
        w = dynamic_cast<Dabform*>(program.open(1));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(program.menu().isVisible());
        stage = std::make_unique<LiveStage>(*w);
        ASSERT_TRUE(stage->ok()) << "the window holds the real control";
        ASSERT_EQ(w->game().state(), State::kNoGame);
        ASSERT_TRUE(w->Frame5()->isVisible());
    }

    QString progressFile() const { return program.path(QStringLiteral("/pupils/1")); }

    void expectEndOfGame() {
        EXPECT_EQ(w->running(), 0);
        EXPECT_EQ(w->game().state(), State::kNoGame);
        EXPECT_EQ(w->Kinemo1().Fps(), 1);
        EXPECT_EQ(stage->interval(), 1000);
        EXPECT_TRUE(w->Frame5()->isVisible());
        EXPECT_TRUE(w->playBar().plopt(2)->isChecked());
    }

    QString report() {
        ModalAnswers answers;
        QTest::mouseClick(w->options().repcom(), Qt::LeftButton);
        EXPECT_EQ(answers.seen.size(), 1u);
        if (answers.seen.empty()) return {};
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Quillon Report"));
        return answers.seen[0].text;
    }

    // Checks the report of `games` and returns its text.
    QString expectReportOf(const std::vector<GameRecord>& games, int wordsMade) {
        const QString text = report();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Quillon Progress Report for: ?\n\n")))
            << text.toStdString();
        for (const GameRecord& game : games) {
            EXPECT_TRUE(text.contains(QLatin1Char('\n') + gameLineStart(GameKind::Dabbit, game)))
                << gameLineStart(GameKind::Dabbit, game).toStdString() << "\n"
                << text.toStdString();
            for (const QString& word : wordsOf(game))
                EXPECT_TRUE(text.contains(word + QStringLiteral(" x 1 \t"))) << word.toStdString();
        }
        EXPECT_TRUE(text.contains(
            QStringLiteral("Total: %1 (%2%)\n").arg(wordsMade).arg(wordsMade * 100 / 112)))
            << text.toStdString();
        return text;
    }

    // The one game recorded: won, its four words those made in this game, in their order.
    GameRecord expectOneWonGame() {
        const std::vector<GameRecord> games = gamesIn(progressFile(), kDabbitReclen);
        EXPECT_EQ(games.size(), 1u);
        if (games.empty()) return {};
        QString made;
        for (const QString& word : wordsOf(games[0])) made += word;
        EXPECT_EQ(made.toStdString(), w->game().madewords);
        EXPECT_EQ(wordsOf(games[0]).size(), 4u);
        return games.back();
    }

    int redBoxes() const {
        int red = 0;
        for (const QLineEdit* box : w->tdone) red += Dabform::isRed(box) ? 1 : 0;
        return red;
    }

    ProgramUnderTest program{QStringLiteral(LEXOVA_PROGRAM_DIR)};
    Dabform* w = nullptr;
    std::unique_ptr<LiveStage> stage;
};

TEST_F(DabbitGames, WonWithThreeLetterPairs) {
    // The default pairs are the first four; take "oi" away and play with "oo", "ee" and "ea".
    QTest::mouseClick(w->diffopt()[3], Qt::LeftButton);
    QTest::mouseClick(w->options().opt(2), Qt::LeftButton);
    pressPlayBar(*w, 0);
    ASSERT_EQ(w->running(), 1);
    EXPECT_FALSE(w->Frame5()->isVisible());

    Filmstrip film;
    int ticks = 0;
    bool dolphinSwam = false;
    const int fired = playDabbitWords(*w, *stage, 4, [&] {
        dolphinSwam |= w->game().state() == State::kDolphinSwim;
        if (++ticks % 30 == 0) film.add(stage->frame(), ticks);
    });
    film.add(stage->frame(), ticks);
    EXPECT_TRUE(film.save(QStringLiteral(LEXOVA_REVIEW_DIR "/e2e/dabbit-won.png")));
    ASSERT_GT(fired, 0);
    EXPECT_LT(fired, 5000);
    EXPECT_TRUE(dolphinSwam);
    expectEndOfGame();
    EXPECT_EQ(w->Label1()->text(), QString());
    EXPECT_EQ(w->game().wordsdone, 4);

    EXPECT_EQ(fileSize(progressFile()), 2 * kDabbitReclen);
    const GameRecord game = expectOneWonGame();
    EXPECT_EQ(game.skill, 2);
    EXPECT_EQ(game.wordoption, 0);
    EXPECT_EQ(game.pairs, (std::array<int16_t, 7>{1, 1, 1, 0, 0, 0, 0}));
    expectReportOf({game}, 4);
}

TEST_F(DabbitGames, WonWithTheKeysAlone) {
    pressKey(*w, Qt::Key_Space);  // Play
    ASSERT_EQ(w->running(), 1);
    pressKey(*w, Qt::Key_Space);  // Pause
    EXPECT_EQ(w->game().state(), State::kPaused);
    pressKey(*w, Qt::Key_Space);  // and on
    ASSERT_EQ(w->game().state(), State::kWaitTile);

    StageHighlight* rings = w->stageWidget()->findChild<StageHighlight*>();
    ASSERT_NE(rings, nullptr);
    // The stage as the child sees it when a tile, and then a rung, is first ringed.
    Filmstrip film;
    int ticks = 0;
    bool tileRinged = false;
    bool rungRinged = false;
    const int fired = playDabbitWords(
        *w, *stage, 4,
        [&] {
            ++ticks;
            if (!rings->isVisible()) return;
            const State now = w->game().state();
            bool& ringed = now == State::kToTile ? tileRinged : rungRinged;
            if (!ringed) film.add(stage->frame(), ticks);
            ringed = true;
        },
        8000, Hands::Keys);
    EXPECT_TRUE(film.save(QStringLiteral(LEXOVA_REVIEW_DIR "/e2e/dabbit-keys.png")));
    ASSERT_GT(fired, 0);
    EXPECT_TRUE(tileRinged);
    EXPECT_TRUE(rungRinged);
    EXPECT_FALSE(rings->isVisible());
    expectEndOfGame();
    EXPECT_EQ(w->game().wordsdone, 4);

    const GameRecord game = expectOneWonGame();
    EXPECT_EQ(game.pauses, 1);
    EXPECT_EQ(game.pairs, (std::array<int16_t, 7>{1, 1, 1, 1, 0, 0, 0}));
    expectReportOf({game}, 4);
}

TEST_F(DabbitGames, LostOnTimeWithGameOver) {
    QTest::mouseClick(w->options().opt(4), Qt::LeftButton);
    pressPlayBar(*w, 0);
    EXPECT_EQ(stage->tickWhile([this] { return w->running() == 1; }, 10000), 20 * 141);
    EXPECT_EQ(w->Label1()->text(), QStringLiteral("Game Over!"));
    EXPECT_EQ(redBoxes(), 20);
    EXPECT_EQ(redBoxes(), static_cast<int>(w->tdone.size())) << "every time box is red";
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kDabbitReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(wordsOf(games[0]).empty());
    EXPECT_EQ(games[0].words[0], "     ") << "an empty word slot is five spaces";
    expectReportOf(games, 0);

    // The next Play clears the message line and every time box.
    pressPlayBar(*w, 0);
    EXPECT_EQ(w->Label1()->text(), QString());
    EXPECT_EQ(redBoxes(), 0);
}

TEST_F(DabbitGames, StoppedAfterTwoWords) {
    pressPlayBar(*w, 0);
    ASSERT_GT(playDabbitWords(*w, *stage, 2), 0);
    EXPECT_EQ(w->game().wordsdone, 2);
    pressPlayBar(*w, 2);
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kDabbitReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(wordsOf(games[0]).size(), 2u);
    expectReportOf(games, 2);
}

TEST_F(DabbitGames, PausedMidClimbAndResumed) {
    pressPlayBar(*w, 0);
    // Play on until the boy climbs with the first tile.
    ASSERT_GT(playDabbitUntil(*w, *stage, [this] { return w->game().state() == State::kClimb; }), 0);
    ASSERT_EQ(w->game().state(), State::kClimb);
    stage->tick();
    stage->tick();

    pressPlayBar(*w, 1);
    EXPECT_EQ(w->game().state(), State::kPaused);
    EXPECT_FALSE(w->clockon());
    const QImage frozen = stage->frame();
    const short boyy = w->game().boyy;
    const int red = redBoxes();
    EXPECT_EQ(stage->tickWhile([] { return true; }, 400), 400);
    EXPECT_EQ(w->game().boyy, boyy);
    EXPECT_EQ(redBoxes(), red) << "the clock stands still while paused";
    EXPECT_EQ(stage->frame(), frozen) << "nothing moves on the stage while paused";

    pressPlayBar(*w, 0);
    EXPECT_EQ(w->game().state(), State::kClimb);
    EXPECT_TRUE(w->clockon());
    stage->tick();
    EXPECT_LT(w->game().boyy, boyy);

    pressPlayBar(*w, 1);
    pressPlayBar(*w, 0);
    ASSERT_GT(playDabbitWords(*w, *stage, 4), 0);
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kDabbitReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].pauses, 2);
    EXPECT_EQ(wordsOf(games[0]).size(), 4u);
    // The default letter pairs are the first four.
    EXPECT_EQ(games[0].pairs, (std::array<int16_t, 7>{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(expectReportOf(games, 4).contains(QStringLiteral("y\ty\ty\ty\tn\tn\tn\t")));
}

TEST_F(DabbitGames, ClosingTheWindowDuringAGameRecordsNothing) {
    QTest::mouseClick(w->options().opt(1), Qt::LeftButton);
    pressPlayBar(*w, 0);
    ASSERT_GT(playDabbitWords(*w, *stage, 1), 0);
    program.closeGame();
    EXPECT_EQ(program.menu().gameWindow(), nullptr);
    EXPECT_TRUE(program.menu().isVisible());
    EXPECT_EQ(fileSize(progressFile()), -1);

    stage.reset();
    openDabbit();
    EXPECT_EQ(w->running(), 0);
    EXPECT_EQ(w->skill(), 0);
    EXPECT_TRUE(w->options().opt(0)->isChecked());
    EXPECT_EQ(redBoxes(), 0);
    pressPlayBar(*w, 0);
    pressPlayBar(*w, 2);
    EXPECT_EQ(fileSize(progressFile()), 2 * kDabbitReclen);
}

// The stage scaled up: each tile and each rung pressed where it is drawn reaches the game as a
// press on that tile or rung, as at 100 %. Each press is the first choice of a game of its own,
// so that no choice changes what the next one can do.
TEST_F(DabbitGames, TilesAndRungsAnswerWhereTheyAreDrawnOnBigScreens) {
    const DabbitGame& g = w->game();
    const auto freshGameAtTheTiles = [this, &g] {
        if (w->running() == 1) pressPlayBar(*w, 2);
        pressPlayBar(*w, 0);
        stage->tickWhile([&g] { return g.state() != State::kWaitTile; }, 5000);
        ASSERT_EQ(g.state(), State::kWaitTile);
    };
    const auto pixel = [](StagePoint at) { return QPoint(at.x, at.y); };
    for (const ScreenCase& c : kBigScreens) {
        SCOPED_TRACE(::testing::Message() << c.client.width() << "x" << c.client.height());
        w->resize(c.client);
        ASSERT_EQ(stage->widget()->size(), c.stage);
        int tilesPressed = 0;
        for (int slot = 0; slot <= 6; ++slot) {
            freshGameAtTheTiles();
            if (g.tiles[slot].x >= 800) continue;  // not laid out in this game
            stage->click(pixel(dabbit::tileMiddle(g, slot)));
            EXPECT_EQ(g.clicktile, slot) << "tile " << slot;
            ++tilesPressed;
        }
        EXPECT_EQ(tilesPressed, 4) << "the default options lay out four tiles";
        for (int r = 0; r < rungCount; ++r) {
            freshGameAtTheTiles();
            const int slot = testing::tileSlot(g, true);
            ASSERT_GE(slot, 0);
            stage->click(pixel(dabbit::tileMiddle(g, slot)));
            stage->tickWhile([&g] { return g.state() != State::kWaitRung || !g.ladderready; }, 5000);
            ASSERT_EQ(g.state(), State::kWaitRung);
            stage->click(pixel(dabbit::rungMiddle(g, r)));
            EXPECT_EQ(g.clickrung, r) << "rung " << r;
        }
    }
}

// On a 1024 x 768 screen the stage is drawn 1.28 times larger; every tile and rung is tapped
// where it is drawn, and the game is won as with the mouse at 100 %.
TEST_F(DabbitGames, WonWithTapsOnlyOnA1024x768Screen) {
    w->resize(1024, 768);
    ASSERT_EQ(stage->widget()->geometry(), QRect(0, 0, 1024, 768));
    stage->useTouch();
    tap(w->options().opt(1));
    tap(w->playBar().plopt(0));
    ASSERT_EQ(w->running(), 1);
    const int fired = playDabbitWords(*w, *stage, 4);
    ASSERT_GT(fired, 0);
    expectEndOfGame();
    EXPECT_EQ(w->game().wordsdone, 4);
    const std::vector<GameRecord> games = gamesIn(progressFile(), kDabbitReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(wordsOf(games[0]).size(), 4u);
    EXPECT_EQ(games[0].skill, 1);
    EXPECT_EQ(games[0].pairs, (std::array<int16_t, 7>{1, 1, 1, 1, 0, 0, 0}));
    expectReportOf(games, 4);
}

}  // namespace
}  // namespace lexova::programtest
