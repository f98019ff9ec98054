// Whole Trekkan games through the program: the menu opens Trkform, the real control plays the
// opening, the play bar's buttons are pressed with the mouse, blocks are clicked on the control,
// ticks arrive through the control's own timer, and each game ends in the player's progress file
// and the report.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "BigScreens.h"
#include "Filmstrip.h"
#include "GameScript.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "trekkan/game/TrekkanStates.h"
#include "trekkan/window/Trkform.h"

namespace lexova::programtest {
namespace {

using trekkan::State;

// Drives one real program per test: the fixture opens the game window and wraps its control in a
// stage, and from then on time passes only where a test fires ticks. Tests start, pause and stop
// through the play bar and let a script answer for the child. They then compare three things that
// must agree: the live game state, the records in the progress file and the text of the report. A
// window closed and reopened needs a fresh stage, because both w and stage belong to one window.
class TrekkanGames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
        openTrekkan();
    }

    void openTrekkan() {
        w = dynamic_cast<Trkform*>(program.open(0));
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(program.menu().isVisible());
        stage = std::make_unique<LiveStage>(*w);
        ASSERT_TRUE(stage->ok()) << "the window holds the real control";
        ASSERT_EQ(w->Kinemo1().GetSpriteTotal(), 19) << "the real control holds the scene";
        ASSERT_EQ(w->game().boyb, 19) << "every picture loaded";
        // The count is exact, not a limit: the opening must last 8 ticks. The 100 only keeps a
        // stuck opening from ticking forever.
        EXPECT_EQ(stage->tickWhile([this] { return w->gamestate() == State::kOpening; }, 100), 8);
        ASSERT_EQ(w->gamestate(), State::kIdle);
        ASSERT_TRUE(w->Frame5()->isVisible());
    }

    // The first start writes the roster "?" with number 1, whose games go to trk1.
    QString progressFile() const { return program.path(QStringLiteral("/trk/pupils/trk1")); }

    // Ticks until the game has ended (running 0); the ticks fired.
    int tickToTheEnd(int limit) {
        // The limit also ends the ticking, so a returned count alone does not prove that the game
        // ended; callers follow with expectEndOfGame, which checks running().
        return stage->tickWhile([this] { return w->running() == 1; }, limit);
    }

    void expectEndOfGame() {
        EXPECT_EQ(w->running(), 0);
        EXPECT_EQ(w->gamestate(), State::kIdle);
        // An ended game drops the control back to one tick a second, which is the 1000 ms interval
        // checked next.
        EXPECT_EQ(w->Kinemo1().Fps(), 1);
        EXPECT_EQ(stage->interval(), 1000);
        EXPECT_TRUE(w->Frame5()->isVisible());
        EXPECT_TRUE(w->playBar().plopt(2)->isChecked());
    }

    // Plays the started game (skill level 3) to its won end, then checks its one record and the
    // report.
    void playAWonGameAtSkillLevel3() {
        // The stage must already be showing a started game with option 2 chosen. A fatal failure
        // here leaves only this helper, not the calling test.
        ASSERT_TRUE(playTrekkanWords(*w, *stage, 4));
        EXPECT_GT(tickToTheEnd(20000), 0);
        expectEndOfGame();
        const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(wordsOf(games[0]).size(), 4u);
        // Skill is stored counting from 0, so level 3 on the screen is 2 in the record.
        EXPECT_EQ(games[0].skill, 2);
        expectReportOf(games, 4);
    }

    // Opens the report with its button and returns the text the report window showed.
    QString report() {
        // Must exist before the click, so that it is in place when the report window opens; what
        // it saw is read after the click returns.
        ModalAnswers answers;
        QTest::mouseClick(w->options().repcom(), Qt::LeftButton);
        EXPECT_EQ(answers.seen.size(), 1u);
        // The empty text then fails the caller's check of the report heading, instead of reading
        // an entry that is not there.
        if (answers.seen.empty()) return {};
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Quillon Report"));
        return answers.seen[0].text;
    }

    void expectReportOf(const std::vector<GameRecord>& games, int wordsMade) {
        const QString text = report();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Quillon Progress Report for: ?\n\n")))
            << text.toStdString();
        for (const GameRecord& game : games) {
            // The leading newline ties the match to the start of a line, so the same text further
            // along a line does not count.
            EXPECT_TRUE(text.contains(QLatin1Char('\n') + gameLineStart(GameKind::Trekkan, game)))
                << gameLineStart(GameKind::Trekkan, game).toStdString() << "\n"
                << text.toStdString();
            for (const QString& word : wordsOf(game))
                EXPECT_TRUE(text.contains(word + QStringLiteral(" x 1 \t"))) << word.toStdString();
        }
        // The percentage is of 90 words in whole-number division: 4 words give 400 / 90 = 4, so
        // "Total: 4 (4%)", and 1 word gives 1%.
        EXPECT_TRUE(text.contains(
            QStringLiteral("Total: %1 (%2%)\n").arg(wordsMade).arg(wordsMade * 100 / 90)))
            << text.toStdString();
    }

    // Declared before stage, so it is destroyed after it: the stage goes while the program still
    // exists.
    ProgramUnderTest program{QStringLiteral(LEXOVA_PROGRAM_DIR)};
    Trkform* w = nullptr;
    std::unique_ptr<LiveStage> stage;
};

TEST_F(TrekkanGames, WonWithTheHarderEndings) {
    QTest::mouseClick(w->options().opt(1), Qt::LeftButton);
    QTest::mouseClick(w->diffopt()[1], Qt::LeftButton);
    pressPlayBar(*w, 0);
    ASSERT_EQ(w->running(), 1);
    EXPECT_FALSE(w->Frame5()->isVisible());

    Filmstrip film;
    int ticks = 0;
    // The counter is shared with the loop below, so frame numbers run on from the word-making into
    // the ending, and the 20000 limit there includes the ticks already counted here.
    const auto filmEvery40 = [&] {
        if (++ticks % 40 == 0) film.add(stage->frame(), ticks);
    };
    ASSERT_TRUE(playTrekkanWords(*w, *stage, 4, filmEvery40));
    ASSERT_EQ(w->gamestate(), State::kDance);
    // Whole-number division: 22 ticks a second gives 45 ms, not 45.45.
    EXPECT_EQ(stage->interval(), 1000 / 22);
    while (w->running() == 1 && ticks < 20000) {
        stage->tick();
        filmEvery40();
    }
    // The last frame is added whatever its number, since the game seldom ends on a multiple of 40.
    film.add(stage->frame(), ticks);
    EXPECT_TRUE(film.save(QStringLiteral(LEXOVA_REVIEW_DIR "/e2e/trekkan-won.png")));
    expectEndOfGame();

    // One game makes two record lengths: the file begins with one that is not a game. A second
    // game would make it three.
    EXPECT_EQ(fileSize(progressFile()), 2 * kTrekkanReclen);
    const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(wordsOf(games[0]).size(), 4u);
    std::vector<std::string> made;
    for (const QString& word : wordsOf(games[0])) made.push_back(word.toStdString());
    // Compares order as well as content: the file must list the words in the order the game made
    // them.
    EXPECT_EQ(made, w->words().madewords);
    EXPECT_EQ(games[0].skill, 1);
    EXPECT_EQ(games[0].wordoption, 1);
    EXPECT_EQ(games[0].pauses, 0);
    EXPECT_LE(games[0].started, games[0].finished);
    expectReportOf(games, 4);
}

TEST_F(TrekkanGames, WonWithTheKeysAlone) {
    pressKey(*w, Qt::Key_Space);  // Play
    ASSERT_EQ(w->running(), 1);
    EXPECT_FALSE(w->Frame5()->isVisible());
    EXPECT_TRUE(w->playBar().plopt(0)->isChecked());
    ASSERT_TRUE(playTrekkanWords(*w, *stage, 4, {}, Hands::Keys));
    ASSERT_EQ(w->gamestate(), State::kDance);
    EXPECT_GT(tickToTheEnd(20000), 400);
    expectEndOfGame();

    const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
    ASSERT_EQ(games.size(), 1u);
    std::vector<std::string> made;
    for (const QString& word : wordsOf(games[0])) made.push_back(word.toStdString());
    EXPECT_EQ(made.size(), 4u);
    EXPECT_EQ(made, w->words().madewords);
    // No option was touched, so the record carries the default skill.
    EXPECT_EQ(games[0].skill, 0);
    EXPECT_EQ(games[0].pauses, 0);
    expectReportOf(games, 4);
}

TEST_F(TrekkanGames, LostOnTimeWhenBothClimbersHaveFallen) {
    QTest::mouseClick(w->options().opt(4), Qt::LeftButton);
    pressPlayBar(*w, 0);
    int bannerTicks = 0;
    int ticks = 0;
    // The script gets empty tick and click actions because it is only asked where the right block
    // is; this test does its own ticking and clicking.
    trekkan::testing::GameScript script(*w, [] {}, {});
    while (w->running() == 1 && ticks < 20000) {
        stage->tick();
        ++ticks;
        // Until the banner starts, the loop only lets time run, with no answer given. From then on
        // every tick checks that no block is active, including those after the click on the fifth.
        if (w->gamestate() != State::kGameOver) continue;
        // The game is lost: a right block clicked while the banner runs changes nothing.
        if (++bannerTicks == 5) stage->click(script.blockCentre(script.rightBlock()));
        EXPECT_EQ(w->game().active, -1);
    }
    // More than 100 banner ticks also proves that the click at tick 5 really took place.
    EXPECT_GT(bannerTicks, 100);
    // The count ends one below zero, not at zero, when the game is lost.
    EXPECT_EQ(w->game().climbersleft, -1);
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(wordsOf(games[0]).empty());
    EXPECT_EQ(games[0].skill, 4);
    expectReportOf(games, 0);
}

TEST_F(TrekkanGames, StoppedAfterOneWord) {
    pressPlayBar(*w, 0);
    ASSERT_TRUE(playTrekkanWords(*w, *stage, 1));
    pressPlayBar(*w, 2);
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(wordsOf(games[0]).size(), 1u);
    EXPECT_EQ(std::vector<std::string>{wordsOf(games[0])[0].toStdString()}, w->words().madewords);
    expectReportOf(games, 1);

    // Stop with no game changes nothing; the next game is appended behind the first.
    pressPlayBar(*w, 2);
    // A finished game leaves button 2 checked; after this press with no game running, button 0 is
    // the checked one.
    EXPECT_TRUE(w->playBar().plopt(0)->isChecked());
    pressPlayBar(*w, 0);
    pressPlayBar(*w, 2);
    // The second game was stopped at once without a word, yet it still gets a record: one leading
    // record plus two games.
    EXPECT_EQ(fileSize(progressFile()), 3 * kTrekkanReclen);
}

TEST_F(TrekkanGames, PausedMidCarryAndResumed) {
    pressPlayBar(*w, 0);
    stage->tickWhile([this] { return w->gamestate() == State::kWalkIn; }, 100);
    trekkan::testing::GameScript script(
        *w, [this] { stage->tick(); }, [this](QPoint p) { stage->click(p); });
    stage->click(script.blockCentre(script.rightBlock()));
    stage->tickWhile([this] { return w->gamestate() != State::kCarry; }, 2000);
    // The boy carries the block leftwards, so boyx falls; waiting until it is 300 or less puts the
    // pause well inside the walk.
    stage->tickWhile([this] { return w->game().boyx > 300; }, 2000);
    // Both waits above can also run out at their limits, so the state is checked before pausing.
    ASSERT_EQ(w->gamestate(), State::kCarry);

    pressPlayBar(*w, 1);
    pressPlayBar(*w, 1);  // a second Pause counts nothing
    EXPECT_EQ(w->gamestate(), State::kPaused);
    const QImage frozen = stage->frame();
    const short boyx = w->game().boyx;
    // The condition never turns false, so all 100 ticks must fire: the timer keeps running during
    // a pause and the game ignores it.
    EXPECT_EQ(stage->tickWhile([] { return true; }, 100), 100);
    EXPECT_EQ(w->gamestate(), State::kPaused);
    EXPECT_EQ(w->game().boyx, boyx);
    EXPECT_EQ(stage->frame(), frozen) << "nothing moves on the stage while paused";

    pressPlayBar(*w, 0);
    // Play restores the interrupted state at once, before any tick, rather than starting a new
    // game.
    EXPECT_EQ(w->gamestate(), State::kCarry);
    stage->tick();
    EXPECT_LT(w->game().boyx, boyx);
    EXPECT_NE(stage->frame(), frozen);

    // Lets the word begun before the pause finish. It counts as the first, so three more make the
    // four that win.
    stage->tickWhile([this] { return w->gamestate() != State::kWaiting; }, 5000);
    ASSERT_TRUE(playTrekkanWords(*w, *stage, 3));
    EXPECT_GT(tickToTheEnd(2000), 400);
    expectEndOfGame();
    const std::vector<GameRecord> games = gamesIn(progressFile(), kTrekkanReclen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].pauses, 1);
    EXPECT_EQ(wordsOf(games[0]).size(), 4u);
    expectReportOf(games, 4);
}

TEST_F(TrekkanGames, ClosingTheWindowDuringAGameRecordsNothing) {
    QTest::mouseClick(w->options().opt(3), Qt::LeftButton);
    pressPlayBar(*w, 0);
    ASSERT_TRUE(playTrekkanWords(*w, *stage, 2));
    program.closeGame();
    EXPECT_EQ(program.menu().gameWindow(), nullptr);
    EXPECT_TRUE(program.menu().isVisible());
    EXPECT_EQ(fileSize(progressFile()), -1);

    // Chosen again, the window loads afresh: options at their defaults, no game, the roster
    // read again, and its games are recorded as ever.
    stage.reset();
    // Replaces w, which pointed to the closed window, and repeats the opening checks on the new
    // one.
    openTrekkan();
    EXPECT_EQ(w->running(), 0);
    // Option 3 was chosen before closing, so 0 shows that the choice was not kept.
    EXPECT_EQ(w->skill(), 0);
    EXPECT_TRUE(w->options().opt(0)->isChecked());
    EXPECT_TRUE(w->diffopt()[0]->isChecked());
    EXPECT_EQ(w->playBar().plabel()->text().trimmed().left(1), QStringLiteral("?"));
    pressPlayBar(*w, 0);
    pressPlayBar(*w, 2);
    // One leading record and one game: the game cut off by closing has left no trace.
    EXPECT_EQ(fileSize(progressFile()), 2 * kTrekkanReclen);
}

// The stage scaled up: every camel block pressed where it is drawn reaches the game as a press
// on that block: one the slot takes is fetched, any other costs its time penalty. A press that
// missed every block would do neither.
TEST_F(TrekkanGames, BlocksAnswerWhereTheyAreDrawnOnBigScreens) {
    trekkan::testing::GameScript script(
        *w, [this] { stage->tick(); }, [this](QPoint p) { stage->click(p); });
    for (const ScreenCase& c : kBigScreens) {
        SCOPED_TRACE(::testing::Message() << c.client.width() << "x" << c.client.height());
        w->resize(c.client);
        ASSERT_EQ(stage->widget()->size(), c.stage);
        if (w->running() == 0) pressPlayBar(*w, 0);
        for (short j = 0; j < 4; ++j) {
            stage->tickWhile([this] { return w->gamestate() != State::kWaiting; }, 5000);
            // Time penalties may have ended the game during the wait above, so a new one is
            // started and the wait repeated. If the game was already waiting, the second wait
            // fires no tick.
            if (w->running() == 0) pressPlayBar(*w, 0);
            stage->tickWhile([this] { return w->gamestate() != State::kWaiting; }, 5000);
            ASSERT_EQ(w->gamestate(), State::kWaiting);
            // Taken just before the click, because a wrong block shows only as a clock that has
            // moved up while the state stays kWaiting.
            const auto clock = w->game().clock;
            stage->click(script.blockCentre(j));
            EXPECT_TRUE(w->gamestate() != State::kWaiting || w->game().clock > clock)
                << "block " << j;
        }
    }
}

TEST_F(TrekkanGames, WonOnAFullHdScreen) {
    w->resize(1920, 1080);
    // The stage keeps its 4:3 shape: a height of 1080 allows a width of 1440, and the 480 left
    // over is split into 240 on each side.
    ASSERT_EQ(stage->widget()->geometry(), QRect(240, 0, 1440, 1080));
    QTest::mouseClick(w->options().opt(2), Qt::LeftButton);
    pressPlayBar(*w, 0);
    ASSERT_EQ(w->running(), 1);
    playAWonGameAtSkillLevel3();
}

TEST_F(TrekkanGames, WonWithTapsOnlyOnA1024x768Screen) {
    w->resize(1024, 768);
    // Switches the stage's own presses to touch, so the blocks the shared helper picks are tapped
    // too; the buttons outside the stage need tap().
    stage->useTouch();
    tap(w->options().opt(2));
    tap(w->playBar().plopt(0));
    ASSERT_EQ(w->running(), 1);
    playAWonGameAtSkillLevel3();
}

}  // namespace
}  // namespace lexova::programtest
