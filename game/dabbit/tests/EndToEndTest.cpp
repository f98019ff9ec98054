// Whole games through the real window, the real control, the real pictures and the real files.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "LiveDabform.h"
#include "records/ProgressFile.h"

namespace lexova::dabbit::testing {
namespace {

TEST(DabbitEndToEnd, AWonGameEndsAfterTheDolphinAndIsRecorded) {
    LiveDabform live(QStringLiteral(LEXOVA_PROGRAM_DIR));
    // An assertion, not an expectation: with a setup problem the test stops before it touches the
    // window.
    ASSERT_TRUE(live.problem().isEmpty()) << live.problem().toStdString();
    Dabform& w = live.window();
    w.show();
    bool dolphinSwam = false;
    ScriptedPlay play = live.script();
    // The swim is over by the time playWholeGame returns, when the state is nogame again. It can
    // only be noticed on the way, so the flag gathers it after each tick and stays set.
    play.afterTick = [&](int) { dolphinSwam |= w.game().state() == State::dolphinswim; };
    const int ticks = playWholeGame(w, play);

    EXPECT_LT(ticks, 5000);
    EXPECT_TRUE(dolphinSwam);
    EXPECT_EQ(w.running(), 0);
    EXPECT_EQ(w.game().state(), State::nogame);
    EXPECT_EQ(w.Kinemo1().Fps(), 1);
    EXPECT_EQ(w.Label1()->text(), "");
    EXPECT_EQ(w.game().wordsdone, 4);

    // The record is read from the pupil's file, so the whole way through the save is covered.
    const records::ReadResult read =
        records::readProgress(live.folder().path(QStringLiteral("/pupils/1")), kDabbitReclen);
    ASSERT_EQ(read.games.size(), 1u);
    std::string made;
    for (const std::string& word : read.games[0].words) made += word.substr(0, 4);
    // The words, cut to four letters and joined in slot order, must equal the game's own run of
    // made words.
    EXPECT_EQ(made, w.game().madewords);
    EXPECT_EQ(read.games[0].pairs, (std::array<int16_t, 7>{1, 1, 1, 1, 0, 0, 0}));

    w.pupreport();
    for (const std::string& word : read.games[0].words)
        EXPECT_TRUE(w.repForm()->reporttext().contains(QString::fromStdString(word.substr(0, 4))));
    // The pairs were left as loaded, so the report shows four y columns and then three n.
    EXPECT_TRUE(w.repForm()->reporttext().contains("y\ty\ty\ty\tn\tn\tn\t"));
}

TEST(DabbitEndToEnd, AGameLostOnTimeEndsWithGameOver) {
    LiveDabform live(QStringLiteral(LEXOVA_PROGRAM_DIR));
    ASSERT_TRUE(live.problem().isEmpty()) << live.problem().toStdString();
    Dabform& w = live.window();
    w.show();
    w.opt_Click(4);
    w.plopt_MouseDown(0);
    int ticks = 0;
    // The ticks are called directly and counted, so the result does not hang on real time; the
    // limit stops a game that would not end.
    while (w.running() == 1 && ticks < 10000) {
        w.Kinemo1_Timer();
        ++ticks;
    }
    // The same 2820 ticks as on the recording stage: the real control must not change the game's
    // length.
    EXPECT_EQ(ticks, 20 * 141);
    EXPECT_EQ(w.Label1()->text(), "Game Over!");
    for (const QLineEdit* box : w.tdone) EXPECT_TRUE(Dabform::isRed(box));
    const records::ReadResult read =
        records::readProgress(live.folder().path(QStringLiteral("/pupils/1")), kDabbitReclen);
    ASSERT_EQ(read.games.size(), 1u);
    // A game without a word still leaves a record, with a blank slot five characters wide.
    EXPECT_EQ(read.games[0].words[0], "     ");
}

}  // namespace
}  // namespace lexova::dabbit::testing
