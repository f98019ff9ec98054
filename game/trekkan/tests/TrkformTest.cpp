// The Trekkan window over a recording stage: load, opening, Play, a whole game, the record and
// the report, a lost game, Pause.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>

#include "GameScript.h"
#include "ProgramFolder.h"
#include "frame/PictureButton.h"
#include "trekkan/game/TrekkanStates.h"
#include "runtime/Messages.h"
#include "runtime/Twips.h"
#include "testing/RecordingStageSite.h"
#include "testing/TicksWhileModalWaits.h"
#include "trekkan/window/Trkform.h"

namespace lexova::trekkan::testing {
namespace {

// Each test gets its own program folder, recording stage and window, and moves the game on by
// calling Kinemo1_Timer itself, so states change at known ticks. Expectations are read from the
// window, from the calls the stage recorded and from the games saved in the folder.
class TrkformTest : public ::testing::Test {
  protected:
    TrkformTest() : w(lexova::testing::recordingStageSite(&stage)) {}

    // The control hands a press on in twips, as the original container did.
    void press(QPoint p) {
        w.Kinemo1_MouseDown(1, 0, static_cast<float>(p.x() * rt::TwipsPerPixelX()),
                            static_cast<float>(p.y() * rt::TwipsPerPixelY()));
    }

    // Both callbacks capture the fixture and no local, so a script stays usable after
    // playUntilBothFall returns it, but not beyond the test.
    GameScript script() {
        return GameScript(
            w, [this] { w.Kinemo1_Timer(); }, [this](QPoint p) { press(p); });
    }

    // Loads, plays at skill level 5 and waits until both climbers have fallen.
    GameScript playUntilBothFall() {
        w.load();
        GameScript s = script();
        s.runWhile(State::kOpening);
        // Options count from 0, so opt(4) is level 5, and a game played at it is saved with skill
        // 4.
        w.options().opt(4)->click();
        // The index picks the button: 0 is Play, which also resumes, 1 is Pause and 2 is Stop.
        w.plopt_MouseDown(0);
        s.runWhile(State::kWalkIn);
        s.runWhile(State::kWaiting);  // both falls happen while waiting
        return s;
    }

    std::string sound(const char* name) const {
        return "PlaySoundFile " + (folder.path() + "/trk/sounds/").toStdString() + name;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // window and outlives it.
    ProgramFolder folder{QStringLiteral("Anna"), 7};
    // Set to null before w is constructed with its address; declared after w, this initialiser
    // would run later and could wipe a pointer already stored.
    lexova::testing::RecordingStage* stage = nullptr;
    Trkform w;
};

TEST_F(TrkformTest, LoadPlaysTheTuneAndTheCamelOpening) {
    w.load();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->calls.front(), sound("opening"));
    EXPECT_EQ(stage->calls[1], "LoadScrollingBackground " + folder.path().toStdString() +
                                   "/trk/pics/trke.gif 0 800 600");
    EXPECT_EQ(stage->countOf("CreateSprite "), 19);
    EXPECT_EQ(w.gamestate(), State::kOpening);
    EXPECT_FALSE(w.Frame5()->isVisible());
    EXPECT_FALSE(w.Frame6()->isVisible());
    EXPECT_EQ(w.wordcount(), 90);
    // 90 words in 540 characters makes six characters per word.
    EXPECT_EQ(w.wordtext().size(), 540u);
    EXPECT_TRUE(w.diffopt()[0]->isChecked());
    EXPECT_EQ(w.diffopt()[0]->text(), "ap,op...");
    EXPECT_EQ(w.diffopt()[1]->toolTip(), "Harder 1-3 letter endings");

    GameScript s = script();
    EXPECT_EQ(s.runWhile(State::kOpening), 8);
    EXPECT_EQ(w.gamestate(), State::kIdle);
    EXPECT_TRUE(w.Frame5()->isVisible());
    EXPECT_TRUE(w.Frame6()->isVisible());
    EXPECT_EQ(stage->calls.back(), sound("trkblank"));
}

TEST_F(TrkformTest, WonGameIsRecordedAndReported) {
    w.load();
    GameScript s = script();
    s.runWhile(State::kOpening);
    w.options().opt(1)->click();  // skill level 2
    w.diffopt()[1]->click();      // the harder endings
    EXPECT_EQ(w.words().endinglevel, 1);
    // Without a press on Play the idle state does not end, so the count of 500 bounds the run.
    s.runWhile(State::kIdle, 500);  // idle time before Play does not count against the game

    w.plopt_MouseDown(0);
    EXPECT_EQ(w.running(), 1);
    EXPECT_EQ(w.gamestate(), State::kWalkIn);
    EXPECT_FALSE(w.Frame5()->isVisible());
    EXPECT_EQ(w.game().clock, 0);
    EXPECT_EQ(w.game().timelimit, 3400);

    ASSERT_TRUE(s.answerAllFour());
    EXPECT_EQ(w.gamestate(), State::kIdle);
    EXPECT_EQ(w.running(), 0);
    EXPECT_TRUE(w.Frame5()->isVisible());
    EXPECT_EQ(stage->Fps(), 1);

    // The file is two record lengths long although only one game is read back from it.
    ASSERT_EQ(folder.progressFileSize(), 2 * kTrekkanReclen);
    const std::vector<GameRecord> games = folder.games();
    ASSERT_EQ(games.size(), 1u);
    std::vector<std::string> recorded;
    for (const std::string& word : games[0].words) {
        ASSERT_EQ(word.size(), 5u);
        // Saved words are padded with spaces to five characters, so "cap  " is cut to "cap"; a
        // word of five letters has no space, find gives npos and substr keeps it whole.
        recorded.push_back(word.substr(0, word.find(' ')));
    }
    EXPECT_EQ(recorded, w.words().madewords);
    EXPECT_EQ(games[0].wordoption, 1);
    EXPECT_EQ(games[0].skill, 1);
    EXPECT_EQ(games[0].pauses, 0);
    EXPECT_EQ(games[0].errors, 0);

    // The report counts the four words against the word list.
    rt::setModalObserver([](QWidget* modal) { modal->close(); });
    // The observer has to be in place before this call, as it closes the modal report and lets the
    // call return with no user there.
    w.pupreport();
    // Cleared so that it does not go on closing modal windows in later tests of the same process.
    rt::setModalObserver({});
    for (const std::string& word : games[0].words) {
        const QString trimmed = QString::fromStdString(word).trimmed();
        EXPECT_TRUE(w.repForm()->reporttext().contains(trimmed + QStringLiteral(" x 1 \t")))
            << trimmed.toStdString();
    }
}

TEST_F(TrkformTest, LostGameEndsAfterTwoFallsAndIsRecorded) {
    GameScript s = playUntilBothFall();
    EXPECT_EQ(w.gamestate(), State::kGameOver);
    EXPECT_EQ(stage->countOf(sound("help")), 2);
    s.runWhile(State::kGameOver);
    EXPECT_EQ(w.gamestate(), State::kIdle);
    EXPECT_EQ(w.running(), 0);
    const std::vector<GameRecord> games = folder.games();
    ASSERT_EQ(games.size(), 1u);
    // No block was pressed, so all the word fields stay at five spaces.
    for (const std::string& word : games[0].words) EXPECT_EQ(word, "     ");
    EXPECT_EQ(games[0].skill, 4);
}

TEST_F(TrkformTest, PauseParksTheGameAndPlayResumesIt) {
    w.load();
    GameScript s = script();
    s.runWhile(State::kOpening);
    w.plopt_MouseDown(0);
    s.runWhile(State::kWalkIn);
    const short j = s.rightBlock();
    s.runWhile(State::kWaiting, 5);
    press(s.blockCentre(j));
    s.runWhile(State::kWalkToBlock);
    s.runWhile(State::kLift);
    ASSERT_EQ(w.gamestate(), State::kCarry);
    // Ten ticks into the carry, the position saved next is taken in mid-walk.
    for (int i = 0; i < 10; ++i) w.Kinemo1_Timer();
    const short x = w.game().boyx;

    w.plopt_MouseDown(1);
    // The second press on Pause neither resumes the game nor counts again: the saved game shows
    // one pause.
    w.plopt_MouseDown(1);
    EXPECT_EQ(w.gamestate(), State::kPaused);
    // Emptied after pausing, so any call found below comes from the thirty paused ticks.
    stage->clear();
    for (int i = 0; i < 30; ++i) w.Kinemo1_Timer();
    EXPECT_TRUE(stage->calls.empty());
    EXPECT_EQ(w.game().boyx, x);

    w.plopt_MouseDown(0);
    EXPECT_EQ(w.gamestate(), State::kCarry);
    w.Kinemo1_Timer();
    // Carrying lowers boyx, so a smaller value after one tick shows the walk going on from where
    // it was parked.
    EXPECT_LT(w.game().boyx, x);

    w.plopt_MouseDown(2);  // Stop records the game with its pause
    const std::vector<GameRecord> games = folder.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].pauses, 1);
}

TEST_F(TrkformTest, AFailedSaveLeavesTheSceneStillWhileItsMessageWaits) {
    ASSERT_TRUE(QDir().mkpath(folder.progressFile()));  // a folder in its place: the save fails
    GameScript s = playUntilBothFall();
    ASSERT_EQ(w.gamestate(), State::kGameOver);
    {
        // Minutes of ticks at any frame rate: the game-over banner must not come round again.
        lexova::testing::TicksWhileModalWaits waiting(w, *stage, 10000);
        // The save fails within this run, and its message holds up the tick that raised it while
        // further ticks arrive.
        s.runWhile(State::kGameOver);
        EXPECT_EQ(waiting.seen.modals, 1);
        // The game is already idle at one frame per second when the message shows, so the ticks
        // arriving meanwhile draw nothing.
        EXPECT_EQ(waiting.seen.gamestate, State::kIdle);
        EXPECT_EQ(waiting.seen.fps, 1);
        EXPECT_EQ(waiting.seen.stageCalls, 0u);
    }
    EXPECT_EQ(w.running(), 0);
    EXPECT_TRUE(w.Frame5()->isVisible());
}

}  // namespace
}  // namespace lexova::trekkan::testing

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a live QApplication, so it is built before the tests run and lasts until main
    // returns.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
