/*
 * Compares progress reports with their expected text, for both games, down to the tabs and line
 * ends. The helpers turn words, skill and seconds into game records, and those with a word list
 * into the input for buildReport. The last test takes the whole way instead: it writes a names
 * file and a progress file, clicks the report button and looks at the window or message that
 * appears. Start time and locale are fixed, so the expected text does not depend on the machine or
 * the day.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "report/ProgressReport.h"
#include "roster/Roster.h"
#include "runtime/OleDate.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
const double kStart = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));

// The playing time is given in seconds and turned into a fraction of a day, the unit of both
// times. The report has to get the same whole seconds back from the difference.
GameRecord game(std::vector<std::string> words, int16_t skill, int16_t pauses, int seconds) {
    GameRecord r;
    for (size_t i = 0; i < words.size(); ++i) r.setWord(static_cast<int>(i), words[i]);
    r.skill = skill;
    r.pauses = pauses;
    r.started = kStart;
    r.finished = kStart + seconds / 86400.0;
    return r;
}

// Builds the expected list of words not yet made: in the order of the word list, with a tab after
// each word, the last one included.
std::string wordsExcept(const std::vector<std::string>& list,
                        const std::vector<std::string>& made) {
    std::string out;
    for (const std::string& w : list)
        if (std::find(made.begin(), made.end(), w) == made.end()) out += w + "\t";
    return out;
}

report::ReportInput input(GameKind kind, std::vector<GameRecord> games,
                          const std::string& wordtext) {
    report::ReportInput in;
    in.kind = kind;
    in.playername = QStringLiteral("Ann");
    in.games = std::move(games);
    in.wordtext = wordtext;
    // The word text has six characters for each word, so its length gives the count: 540
    // characters are 90 words.
    in.wordcount = static_cast<int>(wordtext.size() / 6);
    in.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    return in;
}

const std::string& trekkanText() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::string text = wordtextOf(trekkanWords());
    return text;
}
const std::string& dabbitText() {
    static const std::string text = wordtextOf(dabbitWords());
    return text;
}
}  // namespace

// The stored skill 1 is shown as 2. Four words of 90 are 4.4 percent, shown as 4.
TEST(ProgressReport, TrekkanPlayerByteForByte) {
    const std::string expected =
        "Quillon Progress Report for: Ann\r\n"
        "\r\n"
        "Words successfully made:\t\tErrors:\tSkill: \tPauses:\tWord Endings:\tTime taken: \tTime "
        "started:\r\n"
        "that chat what thin\t\t0\t2\t1\tEasy\t\t125 secs.\t\t 3:07 pm Monday 4-May-98\r\n"
        "\r\n"
        "List of words made to date:\r\n"
        "that x 1 \tchat x 1 \twhat x 1 \tthin x 1 \t\r\n"
        "Total: 4 (4%)\r\n"
        "\r\n"
        "Words not yet made:\r\n" +
        wordsExcept(trekkanWords(), {"that", "chat", "what", "thin"}) + "\r\n";
    const QString text = report::buildReport(input(
        GameKind::Trekkan, {game({"that", "chat", "what", "thin"}, 1, 1, 125)}, trekkanText()));
    EXPECT_EQ(text.toUtf8().toStdString(), expected);
}

// Dabbit has a column for each of the seven letter pairs in place of pauses and word endings, so
// the 2 pauses in the record do not show. The words made are listed in the order of the word list,
// which puts coil before feel although it was made last. A time of over an hour is still given in
// seconds.
TEST(ProgressReport, DabbitPlayerByteForByte) {
    GameRecord r = game({"food", "feel", "peal", "coil"}, 4, 2, 3725);
    r.pairs = {1, 1, 1, 1, 0, 0, 0};
    const std::string expected =
        "Quillon Progress Report for: Ann\r\n"
        "\r\n"
        "Words made:\t\t\tErrors:\tSkill:\too:\tee:\tea:\toi:\tou:\toa:\tai:\tTime:\tTime "
        "started:\r\n"
        "food feel peal coil\t\t0\t5\ty\ty\ty\ty\tn\tn\tn\t3725 secs.\t 15:07 4-05-98\r\n"
        "\r\n"
        "List of words made to date:\r\n"
        "food x 1 \tcoil x 1 \tfeel x 1 \tpeal x 1 \t\r\n"
        "Total: 4 (3%)\r\n"
        "\r\n"
        "Words not yet made:\r\n" +
        wordsExcept(dabbitWords(), {"food", "feel", "peal", "coil"}) + "\r\n";
    const QString text = report::buildReport(input(GameKind::Dabbit, {r}, dabbitText()));
    EXPECT_EQ(text.toUtf8().toStdString(), expected);
}

TEST(ProgressReport, GameLineEdgeCases) {
    GameRecord hard = game({"there", "where"}, 4, 0, 59);
    hard.wordoption = 1;
    // The number of tabs after the words depends on their length, to keep the columns in line:
    // none or three characters take four tabs, nine or eleven take three, and 23 take one. The
    // cases also cover a game of 0 seconds and word option 1, which reads Hard.
    const struct {
        GameRecord record;
        std::string line;
    } cases[] = {
        {game({}, 0, 0, 30), "\t\t\t\t0\t1\t0\tEasy\t\t30 secs.\t\t 3:07 pm Monday 4-May-98\r\n"},
        {game({"three", "throw", "thump", "thing"}, 0, 0, 1),
         "three throw thump thing\t0\t1\t0\tEasy\t\t1 secs.\t\t 3:07 pm Monday 4-May-98\r\n"},
        {game({"shy"}, 2, 3, 0),
         "shy\t\t\t\t0\t3\t3\tEasy\t\t0 secs.\t\t 3:07 pm Monday 4-May-98\r\n"},
        {game({"that", "chat"}, 0, 0, 7),
         "that chat\t\t\t0\t1\t0\tEasy\t\t7 secs.\t\t 3:07 pm Monday 4-May-98\r\n"},
        {hard, "there where\t\t\t0\t5\t0\tHard\t\t59 secs.\t\t 3:07 pm Monday 4-May-98\r\n"},
    };
    for (const auto& c : cases) {
        const std::string text =
            report::buildReport(input(GameKind::Trekkan, {c.record}, trekkanText())).toStdString();
        // The search takes in the end of the heading and the start of the next section, so the
        // game's line must be the only thing between them.
        EXPECT_NE(text.find("Time started:\r\n" + c.line + "\r\nList of words"), std::string::npos)
            << c.line;
    }
}

// "hat" is the word that is not in the list. chip counts three times in the tally but once in the
// total, so two words of 90 are made, which is 2 percent.
TEST(ProgressReport, TalliesAcrossGames) {
    // A word made in three games; a recorded word missing from the list shows but counts nowhere.
    const std::string text =
        report::buildReport(input(GameKind::Trekkan,
                                  {game({"chip", "hat"}, 0, 0, 1), game({"chip"}, 0, 0, 1),
                                   game({"shop", "chip"}, 0, 0, 1)},
                                  trekkanText()))
            .toStdString();
    EXPECT_NE(text.find("chip hat\t\t\t0\t"), std::string::npos) << text;
    EXPECT_NE(
        text.find("List of words made to date:\r\nchip x 3 \tshop x 1 \t\r\nTotal: 2 (2%)\r\n"),
        std::string::npos);
    // A word from the list that was not made gets no entry in the tally, not even one with a zero.
    EXPECT_EQ(text.find("that x"), std::string::npos);
}

TEST(ProgressReport, EveryWordMade) {
    std::vector<GameRecord> games;
    const auto& words = trekkanWords();
    // A game holds four words, so 90 words need 23 games, the last with two. The std::min keeps
    // that last slice from running past the end of the list.
    for (size_t i = 0; i < words.size(); i += 4)
        games.push_back(
            game(std::vector<std::string>(
                     words.begin() + static_cast<std::ptrdiff_t>(i),
                     words.begin() + static_cast<std::ptrdiff_t>(std::min(i + 4, words.size()))),
                 0, 0, 1));
    const std::string text =
        report::buildReport(input(GameKind::Trekkan, games, trekkanText())).toStdString();
    // With no words left, the last heading is still there, followed by an empty line.
    const std::string tail = "Total: 90 (100%)\r\n\r\nWords not yet made:\r\n\r\n";
    // This must stop the test when it fails: with a shorter text the subtraction below would wrap
    // round to a huge position and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Ann has a progress file. Bob has a number but no file, and Cy's number is not a plain number.
// Both of them must get the message and not an empty report.
TEST(ReportWindow, ShowsTheReportOrTheNoReportMessage) {
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/names.txt"), "3\r\n" + roster::makeEntry("Ann", "1").toUtf8() +
                                                "\r\n" + roster::makeEntry("Bob", "2").toUtf8() +
                                                "\r\n" + roster::makeEntry("Cy", "x2").toUtf8() +
                                                "\r\n");
    GameRecord r = game({"food"}, 0, 0, 10);
    r.pairs = {1, 1, 0, 0, 0, 0, 0};
    // The file's name is the player's number, here Ann's 1, which is how the report button finds
    // her games.
    records::appendProgress(p.path("/pupils/1"), kDabbitReclen, r);
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();

    // Collects the title and text of each box that the clicks open, in order, so the second and
    // third belong to Bob and Cy.
    ModalAnswers answers;
    QTest::mouseClick(w.options().repcom(), Qt::LeftButton);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, QStringLiteral("Quillon Report"));
    // In the window the lines end in a plain line feed, while the report text itself has CR LF.
    EXPECT_TRUE(answers.seen[0].text.startsWith(
        QStringLiteral("Quillon Progress Report for: Ann\n\nWords made:\t\t\t")));
    EXPECT_TRUE(w.repForm()->reporttext().contains(
        QStringLiteral("food\t\t\t\t0\t1\ty\ty\tn\tn\tn\tn\tn\t10 secs.\t ")));
    const qreal tabStop = w.repForm()->Text()->tabStopDistance();
    // The report is laid out with tabs, so its columns fit only if a tab stop is eight average
    // characters wide in the window's own font.
    EXPECT_DOUBLE_EQ(tabStop, 8.0 * w.repForm()->Text()->fontMetrics().averageCharWidth());

    // Ann is the player chosen at the start, at index 0. Indexes 1 and 2 are Bob and Cy, in the
    // order of the names file.
    for (int i : {1, 2}) {
        w.players().Combo1()->setCurrentIndex(i);
        QTest::mouseClick(w.options().repcom(), Qt::LeftButton);
    }
    ASSERT_EQ(answers.seen.size(), 3u);
    EXPECT_EQ(answers.seen[1].title, QStringLiteral("Message from Quillon"));
    EXPECT_EQ(
        answers.seen[1].text,
        QStringLiteral("Sorry, there is no Progress Report for Bob who hasn't played a game yet."));
    // Having no games yet is no error and asks nothing, so the box is a plain message.
    EXPECT_FALSE(answers.seen[1].critical);
    EXPECT_FALSE(answers.seen[1].yesNo);
    EXPECT_EQ(
        answers.seen[2].text,
        QStringLiteral("Sorry, there is no Progress Report for Cy who hasn't played a game yet."));
}
