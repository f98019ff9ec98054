/*
 * Drives a game window through its buttons and checks what a player would see, hear and find on
 * disk, for both Trekkan and Dabbit. The tests make a ProgramDirFixture, write the files a case
 * needs, and then build an Opened, whose constructor loads the game, so files the load reads must
 * exist by then. Steps go in as mouse and key events or direct calls; results come from the
 * widgets, the calls logged by the recording stage, and the progress, detail and names files.
 * Where a modal window is expected, its observer is installed first, since the step that opens it
 * returns only once it closes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <sstream>

#include "ShellTestSupport.h"
#include "records/DetailFile.h"
#include "records/ProgressFile.h"
#include "roster/Roster.h"
#include "runtime/Files.h"
#include "runtime/Messages.h"
#include "runtime/Twips.h"
#include "testing/TicksWhileModalWaits.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// Keep stage declared before game. Members are initialised in declaration order, so the pointer is
// already nullptr when the game's constructor receives its address; in the other order that
// nullptr would overwrite whatever the constructor had stored there.
struct Opened {
    explicit Opened(GameConfig config) : game(std::move(config), &stage) { game.load(); }
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame game;
};

// Gives the index of the first play-bar button shown as pressed (0 Play, 1 Pause, 2 Stop), or -1
// when none is.
int checkedPlopt(const GameWindow& w) {
    for (int i = 0; i < 3; ++i)
        if (w.playBar().plopt(i)->isChecked()) return i;
    return -1;
}

// Presses as a child would: "play", "pause", "stop", "rplay" (right button), or "state=N" for
// the game moving on to state N by itself.
void perform(TestGame& w, const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        // The prefix is six characters long, so substr(6) leaves the number with its sign:
        // "state=-9" sets state -9. A step with no number after the sign makes std::stoi throw.
        if (step.rfind("state=", 0) == 0) {
            w.setgamestate(static_cast<short>(std::stoi(step.substr(6))));
            continue;
        }
        // Words other than "pause" and "stop" end up at index 0, so a misspelt step presses Play
        // instead of failing.
        const int index = step == "pause" ? 1 : step == "stop" ? 2 : 0;
        const auto button = step == "rplay" ? Qt::RightButton : Qt::LeftButton;
        QTest::mousePress(w.playBar().plopt(index), button);
        QTest::mouseRelease(w.playBar().plopt(index), button);
    }
}

// Joins the logged hooks with commas in call order, leaving out Form_Load and setvars: {"setvars",
// "startgame 1", "newgame"} becomes "startgame 1,newgame".
std::string hooksOf(const TestGame& w) {
    std::string out;
    for (const std::string& h : w.hooks)
        if (h != "Form_Load" && h != "setvars") out += (out.empty() ? "" : ",") + h;
    return out;
}
}  // namespace

TEST(PlayPauseStop, StateTable) {
    // One run of steps and the state expected after the last of them. The rows show the codes each
    // game uses: paused is -3 in Trekkan and -16 in Dabbit, no game is -4 and -11. A second Pause
    // must leave savedstate alone: if "play state=7 pause pause" saved -3 over the 7, Play would
    // bring the game back into its paused state.
    struct Row {
        GameKind kind;
        std::string steps;
        short running;
        short gamestate;
        short savedstate;
        std::string hooks;
        int checked;
        bool optionsShown;
        // 0 means the speed is not checked for this row.
        short fps;
        size_t recorded;
        // Compared only when recorded is above 0, as there is no record to look at otherwise.
        int16_t recordedPauses;
    };
    // The test game's startgame puts the game into state 5.
    const Row rows[] = {
        {GameKind::Trekkan, "play", 1, 5, 0, "startgame 1,newgame,startboy", 0, false, 25, 0, 0},
        {GameKind::Trekkan, "rplay", 1, 5, 0, "startgame 1,newgame,startboy", 0, false, 25, 0, 0},
        {GameKind::Trekkan, "play state=7 pause", 1, -3, 7, "startgame 1,newgame,startboy", 1,
         false, 25, 0, 0},
        {GameKind::Trekkan, "play state=7 pause pause", 1, -3, 7, "startgame 1,newgame,startboy", 1,
         false, 25, 0, 0},
        {GameKind::Trekkan, "play state=7 pause play", 1, 7, 7, "startgame 1,newgame,startboy", 0,
         false, 25, 0, 0},
        {GameKind::Trekkan, "play state=7 play", 1, 7, 0, "startgame 1,newgame,startboy", 0, false,
         25, 0, 0},
        {GameKind::Trekkan, "play state=7 pause stop", 0, -4, 7, "startgame 1,newgame,startboy", 2,
         true, 1, 1, 1},
        {GameKind::Trekkan, "play pause play pause stop", 0, -4, 5, "startgame 1,newgame,startboy",
         2, true, 1, 1, 2},
        {GameKind::Trekkan, "stop", 0, -4, 0, "", 0, true, 0, 0, 0},
        {GameKind::Trekkan, "pause", 0, -4, 0, "", 1, true, 0, 0, 0},
        {GameKind::Trekkan, "play stop play stop", 0, -4, 0,
         "startgame 1,newgame,startboy,startgame 1,newgame,startboy", 2, true, 1, 2, 0},
        {GameKind::Dabbit, "play", 1, 5, 0, "startgame 0", 0, false, 25, 0, 0},
        {GameKind::Dabbit, "play state=-9 pause", 1, -16, -9, "startgame 0", 1, false, 25, 0, 0},
        {GameKind::Dabbit, "play state=-9 pause play", 1, -9, -9, "startgame 0", 0, false, 25, 0,
         0},
        {GameKind::Dabbit, "play state=-9 pause stop", 0, -11, -9, "startgame 0", 2, true, 1, 1, 1},
        {GameKind::Dabbit, "stop", 0, -11, 0, "", 0, true, 0, 0, 0},
    };
    // Every row gets its own program folder and window, so games recorded by one row cannot add to
    // the count of the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        ProgramDirFixture p;
        Opened w(row.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit());
        w.game.startedState = 5;
        // Drops what loading has logged, so the row's list starts with the first step.
        w.game.hooks.clear();
        perform(w.game, row.steps);
        EXPECT_EQ(w.game.running(), row.running);
        EXPECT_EQ(w.game.gamestate(), row.gamestate);
        EXPECT_EQ(w.game.savedstate(), row.savedstate);
        EXPECT_EQ(hooksOf(w.game), row.hooks);
        EXPECT_EQ(checkedPlopt(w.game), row.checked);
        EXPECT_EQ(w.game.Frame5()->isVisible(), row.optionsShown);
        EXPECT_TRUE(w.game.Frame6()->isVisible());
        // For a row with fps 0 the stage's speed is compared with itself, which passes whatever it
        // is.
        EXPECT_EQ(w.stage->Fps(), row.fps == 0 ? w.stage->Fps() : row.fps);
        const records::ReadResult games = records::readProgress(
            w.game.progress().pupilprefix() + "1", w.game.progress().reclen());
        // Has to be an ASSERT, because back() on an empty list is undefined. A failure here leaves
        // the whole test, so the rows after it do not run.
        ASSERT_EQ(games.games.size(), row.recorded);
        if (row.recorded > 0) {
            EXPECT_EQ(games.games.back().pauses, row.recordedPauses);
        }
    }
}

// Pause and Stop cut off a playing sound (a word, Trekkan's dance tune) in both games; Dabbit's
// Pause also stops its clock, which Play starts again.
TEST(PlayPauseStop, PauseAndStopCutTheSound) {
    // silence is the path below the program folder of the sound file that cuts off whatever is
    // playing; clockStops tells whether Pause turns the clock off.
    const struct {
        GameConfig config;
        const char* silence;
        bool clockStops;
    } games[] = {{GameConfig::trekkan(), "/trk/sounds/silence", false},
                 {GameConfig::dabbit(), "/sounds/silence", true}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.config.title);
        ProgramDirFixture p;
        Opened w(game.config);
        w.game.startedState = 5;
        const std::string silence = "PlaySoundFile " + (p.root() + game.silence).toStdString();
        perform(w.game, "play");
        // Turned on by hand for both games, so that a clock found off after Pause can only have
        // been stopped by Pause.
        w.game.setclockon(true);
        w.stage->clear();
        perform(w.game, "pause");
        // Compares the whole log, so Pause may make this one call and no other.
        EXPECT_EQ(w.stage->calls, std::vector<std::string>{silence});
        EXPECT_EQ(w.game.clockon(), !game.clockStops);
        perform(w.game, "pause");
        // The log was not cleared after the first Pause, so the count stays at 1 only if the
        // second Pause plays nothing.
        EXPECT_EQ(w.stage->countOf(silence), 1) << "a second Pause is no pause";
        perform(w.game, "play");
        EXPECT_TRUE(w.game.clockon());
        w.stage->clear();
        perform(w.game, "stop");
        EXPECT_EQ(w.stage->countOf(silence), 1);
        w.stage->clear();
        perform(w.game, "pause stop");
        EXPECT_EQ(w.stage->countOf("PlaySoundFile"), 0) << "no game: nothing to cut";
    }
}

TEST(PlayPauseStop, PlayFillsTheRecordAndEndofgameSavesIt) {
    ProgramDirFixture p;
    Opened w(GameConfig::dabbit());
    // The options count from 0, so opt(3), the one labelled level 4, gives skill 3, and 3 is also
    // what the record stores.
    w.game.options().opt(3)->click();
    EXPECT_EQ(w.game.skill(), 3);
    // Seven flags, one for each letter pair, which must come back unchanged in the saved record's
    // pairs.
    w.game.pairTicks = {1, 0, 1, 0, 0, 1, 0};
    perform(w.game, "play");
    EXPECT_EQ(w.game.progress().playername(), QStringLiteral("?"));
    EXPECT_EQ(w.game.progress().playerid(), QStringLiteral("1"));
    EXPECT_EQ(w.game.gamerec().skill, 3);
    EXPECT_EQ(w.game.gamerec().wordoption, 0);
    // The start time depends on when the test runs, so only a lower bound can be checked.
    EXPECT_GT(w.game.gamerec().started, 40000.0);
    w.game.gamerec().setWord(0, "food");
    // One offer followed by two choices: "oa" is refused and "oo" accepted. The record keeps only
    // the number of errors, 1, while the detail file keeps the four offered words and both choices
    // in the order they were made.
    w.game.choicelog().offer({"food", "feel", "peal", "coin"});
    w.game.choicelog().choose(0, "oa", false);
    w.game.choicelog().choose(0, "oo", true);
    w.game.endofgame(0);
    const records::ReadResult read = records::readProgress(p.path("/pupils/1"), kDabbitReclen);
    // The refused choice is the record's error; the choices and the end go to the detail file.
    ASSERT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.games[0].errors, 1);
    const records::DetailRead details = records::readDetails(p.path("/pupils/1.games"));
    ASSERT_EQ(details.contents.games.size(), 1u);
    const records::GameDetail& detail = details.contents.games[0];
    EXPECT_EQ(detail.game, 1);
    // The start time ties the two files together: the detail entry holds it as text, made by
    // startText from the value in the progress record.
    EXPECT_EQ(detail.started, records::startText(read.games[0].started));
    EXPECT_EQ(detail.end, records::GameEnd::Won);
    EXPECT_EQ(detail.offered, (std::array<std::string, 4>{"food", "feel", "peal", "coin"}));
    ASSERT_EQ(detail.choices.size(), 2u);
    EXPECT_EQ(detail.choices[0].chosen, "oa");
    EXPECT_FALSE(detail.choices[0].right);
    ASSERT_EQ(read.games.size(), 1u);
    // Words are saved at a fixed width of five characters, padded with spaces: "food" gains one,
    // and a place never filled reads back as five.
    EXPECT_EQ(read.games[0].words[0], "food ");
    EXPECT_EQ(read.games[0].words[1], "     ");
    EXPECT_EQ(read.games[0].skill, 3);
    EXPECT_EQ(read.games[0].pairs, (std::array<int16_t, 7>{1, 0, 1, 0, 0, 1, 0}));
    // Start and end may carry the same time in a game this short, hence "at least" and not "later
    // than".
    EXPECT_GE(read.games[0].finished, read.games[0].started);

    // Uses the same program folder as the Dabbit game above. The two do not mix, as Trekkan keeps
    // its files below /trk.
    Opened t(GameConfig::trekkan());
    // Set before Play, because the record takes its wordoption from the ending level when the game
    // starts; the saved record must show 1.
    t.game.endingLevel = 1;
    perform(t.game, "play");
    EXPECT_EQ(t.game.gamerec().words[0], "     ");
    perform(t.game, "stop");
    const records::ReadResult trk =
        records::readProgress(p.path("/trk/pupils/trk1"), kTrekkanReclen);
    ASSERT_EQ(trk.games.size(), 1u);
    EXPECT_EQ(trk.games[0].wordoption, 1);
    // The file is one record longer than the number of games in it, so a single game makes two
    // records.
    EXPECT_EQ(QFile(p.path("/trk/pupils/trk1")).size(), 2 * kTrekkanReclen);
    const records::DetailRead stopped = records::readDetails(p.path("/trk/pupils/trk1.games"));
    ASSERT_EQ(stopped.contents.games.size(), 1u);
    EXPECT_EQ(stopped.contents.games[0].end, records::GameEnd::Stopped);
    EXPECT_TRUE(stopped.contents.games[0].choices.empty());
}

TEST(GameWindowLayout, CaptionsAndToolTips) {
    ProgramDirFixture p;
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        Opened o(config);
        GameWindow& w = o.game;
        const bool trk = config.kind == GameKind::Trekkan;
        EXPECT_EQ(w.windowTitle(), trk ? QStringLiteral("Quillon Software  Lexova - Trekkan")
                                       : QStringLiteral("Quillon Software Lexova - Dabbit"));
        EXPECT_EQ(w.Frame3()->title(),
                  trk ? QStringLiteral("Word Endings")
                      : QStringLiteral("Letter Pairs (Please choose between 2 and 4)"));
        // The same tips hold for both games. The sound buttons are numbered by what they set:
        // speakopt(1) turns sound on and speakopt(0) turns it off.
        const std::pair<QWidget*, const char*> tips[] = {
            {w.playBar().plopt(0), "Play Game"},
            {w.playBar().plopt(1), "Pause Game (Click Play to Restart)"},
            {w.playBar().plopt(2), "Stop Game"},
            {w.playBar().plabel(), "Player Name"},
            {w.options().opt(0), "Skill Level 1 (Easy)"},
            {w.options().opt(1), "Skill Level 2"},
            {w.options().opt(2), "Skill Level 3"},
            {w.options().opt(3), "Skill Level 4"},
            {w.options().opt(4), "Skill Level 5 (Hard)"},
            {w.options().speakopt(1), "Sound On"},
            {w.options().speakopt(0), "Sound Off"},
            {w.options().repcom(), "Show a report for all this player's games"},
            {w.options().Command4(), "Help"},
            {w.players().Command1(), "Add New Player Name"},
            {w.players().Command3(), "Alter Player's Name"},
            {w.players().Command2(), "Delete Player's Name and Report"},
            {w.players().Combo1(), "Player List (Click down arrow to show list)"},
            {w.players().Combo2(), "Enter/Alter Name"},
        };
        for (const auto& [control, tip] : tips)
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(tip));
        EXPECT_EQ(w.players().Frame4()->title(), QStringLiteral("Player Names"));
        EXPECT_EQ(w.options().Frame1()->title(), QStringLiteral("Skill Level"));
        EXPECT_EQ(w.options().Frame2()->title(), QStringLiteral("Sound"));
        EXPECT_TRUE(w.Frame5()->title().isEmpty());
        EXPECT_TRUE(w.Frame6()->title().isEmpty());
        EXPECT_EQ(w.options().repcom()->text(), QStringLiteral("View Progress Report"));
        EXPECT_EQ(w.players().Command1()->text(), QStringLiteral("Add"));
        EXPECT_EQ(w.players().Command3()->text(), QStringLiteral("Alter"));
        EXPECT_EQ(w.players().Command2()->text(), QStringLiteral("Delete"));
        // Only Dabbit has this label. In Trekkan the pointer is null, so code shared by both games
        // must test it before use.
        EXPECT_EQ(w.Label1() != nullptr, !trk);
        EXPECT_EQ(w.repForm()->windowTitle(), QStringLiteral("Report output"));
        // Defaults after load: sound on, skill 1, first player, no edit.
        EXPECT_TRUE(w.options().speakopt(1)->isChecked());
        EXPECT_TRUE(w.options().opt(0)->isChecked());
        EXPECT_EQ(w.soundon(), 1);
        EXPECT_EQ(w.skill(), 0);
        EXPECT_FALSE(w.players().Combo2()->isVisible());
    }
}

TEST(GameWindowLayout, PlacesControlsAtFifteenTwipsAPixel) {
    // The pixel sizes below hold only at this scale (1440 twips an inch at 96 dots an inch gives
    // 15), so the test stops here at any other.
    ASSERT_DOUBLE_EQ(rt::TwipsPerPixelX(), 15.0);
    ProgramDirFixture p;
    Opened t(GameConfig::trekkan());
    EXPECT_EQ(t.game.Frame6()->size(), QSize(261, 51));
    EXPECT_EQ(t.game.Frame5()->size(), QSize(261, 317));
    EXPECT_EQ(t.game.playBar().plopt(1)->geometry(), QRect(39, 16, 28, 28));
    EXPECT_EQ(t.game.options().opt(4)->geometry(), QRect(187, 16, 28, 30));
    EXPECT_EQ(t.game.options().speakopt(1)->geometry(), QRect(7, 16, 35, 30));
    EXPECT_EQ(t.game.players().Combo2()->geometry(), QRect(14, 86, 198, 28));
    EXPECT_EQ(t.game.repForm()->size(), QSize(789, 549));
    EXPECT_EQ(t.game.repForm()->Text()->geometry(), QRect(4, 4, 782, 541));
    Opened d(GameConfig::dabbit());
    EXPECT_EQ(d.game.Frame6()->size(), QSize(305, 87));
    EXPECT_EQ(d.game.options().Command4()->geometry(), QRect(248, 160, 48, 51));
    EXPECT_EQ(d.game.options().speakopt(0)->geometry(), QRect(8, 74, 35, 30));
    EXPECT_EQ(d.game.Label1()->geometry(), QRect(152, 54, 145, 27));
}

TEST(GameWindowLayout, FormResizeCentresAndCropsEvenly) {
    ProgramDirFixture p;
    // Expected positions in pixels for each client size. A smaller window shifts the stage and
    // both frames by the same amount: at 700 by 500 the stage goes to (-50, -50), and Trekkan's
    // Frame5 moves from (537, 42) to (487, -8).
    const struct {
        GameKind kind;
        QSize client;
        QPoint stage;
        QPoint frame5;
        QPoint frame6;
    } cases[] = {
        {GameKind::Trekkan, {800, 600}, {0, 0}, {537, 42}, {537, 0}},
        {GameKind::Trekkan, {700, 500}, {-50, -50}, {487, -8}, {487, -50}},
        {GameKind::Dabbit, {800, 600}, {0, 0}, {0, 84}, {0, 0}},
        {GameKind::Dabbit, {640, 480}, {-80, -60}, {-80, 24}, {-80, -60}},
    };
    for (const auto& c : cases) {
        Opened o(c.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit());
        o.game.resize(c.client);
        // The stage is 12000 by 9000 twips, which is 800 by 600 pixels. For a client 640 wide this
        // gives (9600 - 12000) / 2 = -1200 twips, or -80 pixels; a negative value means the stage
        // sticks out past the window's left edge.
        const double left = (c.client.width() * 15.0 - 12000) / 2;
        const double top = (c.client.height() * 15.0 - 9000) / 2;
        EXPECT_DOUBLE_EQ(o.game.kinemoLeft(), left);
        EXPECT_DOUBLE_EQ(o.game.kinemoTop(), top);
        QWidget* stage = o.game.findChild<QWidget*>(QStringLiteral("Kinemo1"));
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->pos(), c.stage);
        // Cropped evenly: what is cut on the left equals what is cut on the right.
        EXPECT_EQ(-stage->x(), stage->x() + 800 - c.client.width());
        EXPECT_EQ(o.game.Frame5()->pos(), c.frame5);
        EXPECT_EQ(o.game.Frame6()->pos(), c.frame6);
        EXPECT_EQ(o.game.Shape1()->geometry(), QRect(QPoint(0, 0), c.client));
        // The report's distance below the top of the stage, in twips: 26 pixels for Trekkan and 21
        // for Dabbit.
        const int dy = c.kind == GameKind::Trekkan ? 390 : 315;
        // Rounds down instead of casting, since a cast goes towards zero and would place a cropped
        // stage's report one pixel off. At a width of 701, left is -742.5 twips, or -49.5 pixels:
        // floor gives -50, a plain cast -49.
        EXPECT_EQ(o.game.repForm()->pos(),
                  o.game.mapToGlobal(QPoint(static_cast<int>(std::floor(left / 15)),
                                            static_cast<int>(std::floor((top + dy) / 15)))));
    }
}

TEST(GameWindowLayout, Shape1IsCrossHatchedOverBlack) {
    ProgramDirFixture p;
    Opened o(GameConfig::dabbit());
    const QImage image = o.game.Shape1()->grab().toImage();
    QSet<QRgb> colours;
    // The mask removes the alpha byte, so pixels are compared by colour alone.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    // The sets must be equal, so both colours have to occur and no blended shade may lie between
    // them, as smoothed lines would produce.
    EXPECT_EQ(colours, (QSet<QRgb>{0x000000, 0x804040}));
}

TEST(Help, HelpFileCases) {
    // Line ends arrive in the window as plain newlines, and a last line without one gains it. A
    // file of blank lines is still shown, while an empty file and a missing one open nothing.
    const struct {
        GameKind kind;
        const char* file;  // nullptr: no help file
        bool shown;
        QString text;
    } cases[] = {
        {GameKind::Trekkan, "one\r\ntwo\r\nthree\r\n", true, "one\ntwo\nthree\n"},
        {GameKind::Dabbit, "one\r\ntwo\r\nthree", true, "one\ntwo\nthree\n"},
        {GameKind::Dabbit, "", false, {}},
        {GameKind::Dabbit, "\r\n\r\n", true, "\n\n"},
        {GameKind::Trekkan, nullptr, false, {}},
    };
    for (const auto& c : cases) {
        ProgramDirFixture p;
        const bool trk = c.kind == GameKind::Trekkan;
        // A null entry writes no file at all, while "" creates an empty one; these are separate
        // cases.
        if (c.file) writeBytes(p.path(trk ? "/trk/trkhelp.txt" : "/help.txt"), c.file);
        Opened o(trk ? GameConfig::trekkan() : GameConfig::dabbit());
        ModalAnswers answers;
        // Help opens on the press itself, without a release, and with the right button too.
        QTest::mousePress(o.game.options().Command4(), Qt::RightButton);
        ASSERT_EQ(answers.seen.size(), c.shown ? 1u : 0u) << c.file;
        // Nothing was shown, so there is no entry 0 to read.
        if (!c.shown) continue;
        EXPECT_EQ(answers.seen[0].title,
                  trk ? QStringLiteral("Quillon Software - Trekkan Information")
                      : QStringLiteral("Quillon Software - Dabbit Information"));
        EXPECT_EQ(answers.seen[0].text, c.text);
    }
}

TEST(Help, ReadsTheFileAtEveryPress) {
    ProgramDirFixture p;
    Opened o(GameConfig::dabbit());
    ModalAnswers answers;
    for (const char* text : {"first\r\n", "second\r\n"}) {
        writeBytes(p.path("/help.txt"), text);
        QTest::mousePress(o.game.options().Command4(), Qt::LeftButton);
    }
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[1].text, QStringLiteral("second\n"));
    // The report form keeps the file's CR LF, while the window's text above has bare newlines.
    // Finding only "second" also shows that the new text replaces the old one.
    EXPECT_EQ(o.game.repForm()->reporttext(), QStringLiteral("second\r\n"));
}

TEST(Sound, NoiseFollowsTheSoundButtons) {
    ProgramDirFixture p;
    Opened t(GameConfig::trekkan());
    t.stage->clear();
    t.game.noise(QStringLiteral("walk"));
    t.game.playtune(1);
    t.game.playtune(2);
    QTest::mouseClick(t.game.options().speakopt(0), Qt::LeftButton);
    EXPECT_EQ(t.game.soundon(), 0);
    t.game.noise(QStringLiteral("walk"));
    const std::string dir = (p.root() + "/trk/sounds/").toStdString();
    // Three calls for four sounds asked for: the last noise came after sound was turned off and
    // left no trace.
    EXPECT_EQ(t.stage->calls, (std::vector<std::string>{"PlaySoundFile " + dir + "walk",
                                                        "PlaySoundFile " + dir + "egypt2",
                                                        "PlaySoundFile " + dir + "opening"}));
    Opened d(GameConfig::dabbit());
    d.stage->clear();
    // Makes no call on the stage in Dabbit, so the dosound after it is the only entry expected.
    d.game.playtune(2);
    d.game.dosound(QStringLiteral("endtunec.wav"));
    EXPECT_EQ(d.stage->calls,
              (std::vector<std::string>{"PlaySoundFile " +
                                        (p.root() + "/sounds/endtunec.wav").toStdString()}));
}

TEST(ErrorReport, AFailingFileSearchReportsAndEnds) {
    // The "threadsafe" style starts the test program afresh for the child process instead of only
    // forking it, which matters when Qt may already have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        ProgramDirFixture p;
        Opened o(GameConfig::trekkan());
        // EXPECT_EXIT can see only the child's exit code and error output, so the box is printed
        // there for the pattern to match. OK must then be clicked, or the child would wait for
        // ever.
        rt::setModalObserver([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            fprintf(stderr, "[%s] [%s] critical=%d\n", qPrintable(box->windowTitle()),
                    qPrintable(box->text()), box->icon() == QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        });
        // A name of 5000 characters is longer than Linux allows, so the search fails with error
        // 36, "File name too long", instead of merely finding nothing.
        o.game.messages().setHelpfile(p.path("/") + QString(5000, u'h'));
        o.game.dohelp();
    };
    EXPECT_EXIT(
        run(), ::testing::ExitedWithCode(1),
        "\\[Lexova\\] \\[Unexpected error :36 occurred: File name too long\\. This file may "
        "be corrupt - please try replacing it with a backup copy, or one from the original "
        "disc, before attempting to reload Trekkan\\.\\] critical=1");
}

TEST(PlayPauseStop, AFullProgressFileIsReportedAndKept) {
    ProgramDirFixture p;
    // Room for the largest number of games plus the one extra record that the file carries.
    QByteArray full(static_cast<qsizetype>(records::kMaxGames + 1) * kTrekkanReclen, '\0');
    // Bytes FF 7F, read as a little-endian 16-bit number, are 32767, the count the message has to
    // name.
    full[42] = static_cast<char>(0xFF);
    full[43] = 0x7F;
    writeBytes(p.path("/trk/pupils/trk1"), full);
    // Makes Ann player 1, so the game tries to save into the full file just written.
    rt::writeLines(p.path("/trk/pupils/trknames.txt"),
                   roster::namesFileLines({roster::makeEntry("Ann", "1")}));
    Opened t(GameConfig::trekkan());
    ModalAnswers answers;
    perform(t.game, "play stop");
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_TRUE(answers.seen[0].critical);
    EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("32767 games")));
    EXPECT_EQ(t.game.running(), 0);
    // The refused save must not alter a single byte.
    EXPECT_EQ(fileBytes(p.path("/trk/pupils/trk1")), full);
}

namespace {
// Writes a names file as the program does.
void writeRoster(const QString& path, const std::vector<QString>& entries) {
    // ASSERT leaves only this helper when it fails; the calling test goes on, with its failure
    // already noted.
    ASSERT_FALSE(rt::writeLines(path, roster::namesFileLines(entries)).failed());
}

// Lists the player box's entries in display order, each with its number as makeEntry writes it, so
// they compare directly with the entries given to writeRoster.
std::vector<QString> rosterItems(const GameWindow& w) {
    std::vector<QString> items;
    for (int i = 0; i < w.players().Combo1()->count(); ++i)
        items.push_back(w.players().Combo1()->itemText(i));
    return items;
}
}  // namespace

TEST(PlayPauseStop, PlayEndsAnUnfinishedAddOrAlter) {
    const struct {
        GameKind kind;
        bool alter;
    } cases[] = {{GameKind::Trekkan, false},
                 {GameKind::Trekkan, true},
                 {GameKind::Dabbit, false},
                 {GameKind::Dabbit, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alter ? "Alter" : "Add");
        ProgramDirFixture p;
        const GameConfig config =
            c.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit();
        const std::vector<QString> roster = {roster::makeEntry("Ann", "1"),
                                             roster::makeEntry("Bob", "2")};
        writeRoster(p.path(QString::fromStdString(config.namesFile)), roster);
        // Taken before the window opens, to show later that neither loading nor the abandoned edit
        // rewrote the file.
        const QByteArray names = fileBytes(p.path(QString::fromStdString(config.namesFile)));
        Opened o(config);
        // Qt gives a widget keyboard focus only in the active window, so the window is activated
        // before a name is typed.
        QApplication::setActiveWindow(&o.game);
        QTest::mouseClick(c.alter ? o.game.players().Command3() : o.game.players().Command1(),
                          Qt::LeftButton);
        ASSERT_TRUE(o.game.players().Combo2()->isVisible());
        // No Return follows, so the edit is still open when Play is pressed.
        QTest::keyClicks(o.game.players().Combo2()->lineEdit(), QStringLiteral("Cy"));

        perform(o.game, "play");
        EXPECT_EQ(o.game.running(), 1);
        EXPECT_EQ(o.game.players().editmode(), 0);
        // Asks whether the box itself is hidden, whatever happens to the frames around Frame4.
        // isVisible would be false as well if only a parent were hidden during the game, and would
        // prove nothing about the edit.
        EXPECT_FALSE(o.game.players().Combo2()->isVisibleTo(o.game.players().Frame4()));
        perform(o.game, "stop");
        EXPECT_TRUE(o.game.Frame5()->isVisible());
        EXPECT_FALSE(o.game.players().Combo2()->isVisible());
        // "Cy" was neither added nor put in the place of a player.
        EXPECT_EQ(rosterItems(o.game), roster);
        EXPECT_EQ(fileBytes(p.path(QString::fromStdString(config.namesFile))), names);

        // The roster buttons work again after the game.
        QTest::mouseClick(o.game.players().Command1(), Qt::LeftButton);
        EXPECT_EQ(o.game.players().editmode(), 1);
        o.game.players().Combo2()->lineEdit()->setText(QStringLiteral("Dot"));
        QTest::keyClick(o.game.players().Combo2()->lineEdit(), Qt::Key_Return);
        // Numbers 1 and 2 are taken, so the new player gets 3.
        EXPECT_EQ(o.game.players().Combo1()->itemText(2), roster::makeEntry("Dot", "3"));
    }
}

TEST(PlayPauseStop, AFailedSaveWaitsWithTheGameAlreadyOver) {
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        ProgramDirFixture p;
        // A folder where the progress file of player 1 belongs: the save fails.
        ASSERT_TRUE(QDir().mkpath(p.path(QString::fromStdString(config.pupilPrefix) + "1")));
        Opened o(config);
        o.game.startedState = 5;
        perform(o.game, "play state=7");
        // Must exist before Stop is pressed: the failed save opens its box inside that call, and
        // the values in waiting.seen are those found while the box was open.
        lexova::testing::TicksWhileModalWaits waiting(o.game, *o.stage, 100);
        perform(o.game, "stop");
        // One box only: if a tick had ended the game again, a second save would have failed and
        // opened another.
        ASSERT_EQ(waiting.seen.modals, 1);
        EXPECT_TRUE(waiting.seen.text.contains(QStringLiteral("could not be saved")));
        EXPECT_EQ(waiting.seen.running, 0);
        EXPECT_EQ(waiting.seen.gamestate, o.game.noGameCode());
        EXPECT_EQ(waiting.seen.fps, 1);
        EXPECT_TRUE(waiting.seen.optionsShown);
        EXPECT_TRUE(waiting.seen.stopPressed);
        // The ticks fired while it waited ended nothing a second time.
        EXPECT_EQ(o.game.running(), 0);
        EXPECT_EQ(o.game.gamestate(), o.game.noGameCode());
    }
}

TEST(GameWindowLayout, TheOpenPlayerListIsAsWideAsTheBox) {
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        ProgramDirFixture p;
        // One name far wider than the others and one number of eight digits, so that a list sized
        // by its contents, or one that paints the number, would give itself away.
        writeRoster(p.path(QString::fromStdString(config.namesFile)),
                    {roster::makeEntry("Ann", "1"), roster::makeEntry(QString(32, u'W'), "2"),
                     roster::makeEntry("Bo", "12345678")});
        Opened o(config);
        // Opens the list, checks that it is a window of its own lined up with the box, and returns
        // its picture. The picture must be taken before hidePopup closes the list.
        const auto openList = [&o] {
            o.game.players().Combo1()->showPopup();
            QWidget* list = o.game.players().Combo1()->view()->window();
            EXPECT_NE(list, static_cast<QWidget*>(&o.game));
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(list->width(), o.game.players().Combo1()->width());
            EXPECT_EQ(list->x(), o.game.players().Combo1()->mapToGlobal(QPoint(0, 0)).x());
            const QImage shown = o.game.players().Combo1()->view()->grab().toImage();
            o.game.players().Combo1()->hidePopup();
            return shown;
        };
        const QImage entries = openList();
        // The open list looks exactly as it would if the entries held the names alone.
        for (int i = 0; i < o.game.players().Combo1()->count(); ++i)
            o.game.players().Combo1()->setItemText(
                i, roster::namePart(o.game.players().Combo1()->itemText(i)));
        // The entries now hold names only, so equal pictures prove that the numbers were not
        // painted the first time either.
        EXPECT_TRUE(entries == openList()) << "a player's number shows in the open list";
    }
}

TEST(GameWindowLayout, TheReportOpensWhereTheWindowIsNow) {
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        ProgramDirFixture p;
        writeBytes(p.path(QString::fromStdString(config.helpFile)), "Help\r\n");
        Opened o(config);  // the first start's player "?" has number 1
        // The report needs a game to report on, so a default record is put straight into player
        // 1's file without playing.
        records::appendProgress(o.game.progress().pupilprefix() + "1", o.game.progress().reclen(),
                                GameRecord());
        const QPoint before = o.game.repForm()->pos();
        o.game.move(o.game.pos() + QPoint(150, 80));  // dragged: moved, not resized
        ModalAnswers answers;
        QTest::mouseClick(o.game.options().repcom(), Qt::LeftButton);
        QTest::mousePress(o.game.options().Command4(), Qt::LeftButton);
        // Worked out after the move, from the stage's offset and the game's own repFormDY, both in
        // twips and hence divided by 15. A position remembered from loading would still equal
        // before.
        const QPoint expected = o.game.mapToGlobal(
            QPoint(static_cast<int>(std::floor(o.game.kinemoLeft() / 15)),
                   static_cast<int>(std::floor((o.game.kinemoTop() + config.repFormDY) / 15))));
        EXPECT_NE(expected, before);  // the window did move
        // Windows are listed in the order they opened: the progress report first, then help. Both
        // must appear at the same place.
        ASSERT_EQ(answers.seen.size(), 2u);
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Quillon Report"));
        EXPECT_EQ(answers.seen[0].position, expected);
        EXPECT_EQ(answers.seen[1].title, QString::fromStdString(config.helpCaption));
        EXPECT_EQ(answers.seen[1].position, expected);
    }
}
