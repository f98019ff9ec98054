// The figures of a small class against the values worked out by hand from its games.
#include <gtest/gtest.h>

#include "SmallClass.h"
#include "report/ClassCsv.h"

namespace lexova::figures::testing {
namespace {

const Vocabulary& trekkan() { return vocabulary(GameKind::Trekkan); }

TEST(ClassFigures, TheFixtureWordsAreTrekkanWords) {
    for (const std::string w : {"that", "chip", "shut", "whip", "thin", "chop", "shed", "when",
                                "than", "chat", "ship", "what"})
        EXPECT_GE(trekkan().wordIndex(w), 0) << w;
}

// Each game as its library describes it: every word of its list teaches one of its sounds, and
// the list is the one its progress report counts (the padded word text).
TEST(ClassFigures, EveryGameDescribesItsSoundsAndWords) {
    const struct {
        GameKind kind;
        const char* title;
        std::vector<std::string> sounds;
        int words;
    } games[] = {{GameKind::Trekkan, "Trekkan", {"th", "ch", "sh", "wh"}, 90},
                 {GameKind::Dabbit, "Dabbit", {"oo", "ee", "ea", "oi", "ou", "oa", "ai"}, 112}};
    ASSERT_EQ(everyGame().size(), std::size(games));
    for (size_t i = 0; i < std::size(games); ++i) {
        const GameDescription& game = describe(games[i].kind);
        EXPECT_EQ(everyGame()[i], &game) << "the teacher's view shows the games in this order";
        EXPECT_EQ(game.title, games[i].title);
        EXPECT_EQ(game.config.kind, games[i].kind);
        EXPECT_EQ(game.sounds, games[i].sounds);
        ASSERT_EQ(int(game.words.size()), games[i].words);
        EXPECT_EQ(game.wordtext.size(), game.words.size() * 6);
        const Vocabulary& words = vocabulary(games[i].kind);
        for (const VocabularyWord& w : words.words)
            EXPECT_GE(words.groupIndex(w.group), 0) << w.word;
    }
}

TEST(ClassFigures, ResultsComeFromTheDetailAndAreNeverGuessed) {
    const Pupil a = ann();
    const Result expected[] = {Result::Won, Result::Lost, Result::Stopped, Result::NotWon};
    for (size_t i = 0; i < a.games.size(); ++i)
        EXPECT_EQ(resultOf(a.games[i], a.details[i]), expected[i]) << i;
    // Four words without a detail line is still a win: the record says so.
    GameRecord four = a.games[0];
    EXPECT_EQ(resultOf(four, std::nullopt), Result::Won);
    EXPECT_EQ(resultName(Result::NotWon), "not won");
}

TEST(ClassFigures, ASummaryCountsWhatTheFilesHold) {
    const Summary s = summarize(trekkan(), ann());
    EXPECT_EQ(s.gamesPlayed, 4);
    EXPECT_EQ(std::make_tuple(s.won, s.lost, s.stopped, s.notWon), std::make_tuple(1, 1, 1, 1));
    EXPECT_EQ(s.recordedGames, 3);
    // Wrong choices: one in the won game, two in the lost one; the old game's are unknown.
    EXPECT_EQ(s.errors, 3);
    ASSERT_TRUE(s.averageErrors);
    EXPECT_DOUBLE_EQ(*s.averageErrors, 1.0);
    // First tries: 3 of 4 in the won game, 0 of 2 in the lost one, 1 of 1 in the stopped one.
    ASSERT_TRUE(s.firstTryAccuracy);
    EXPECT_DOUBLE_EQ(*s.firstTryAccuracy, 4.0 / 7);
    EXPECT_EQ(s.secondsPlayed, 60 + 320 + 30 + 40);
    EXPECT_EQ(s.totalWords, 8);
    EXPECT_EQ(s.distinctWords, 7);  // "that" twice
    EXPECT_EQ(s.usualSkill, 1);

    const Summary none = summarize(trekkan(), smallClass().players[1]);
    EXPECT_EQ(none.gamesPlayed, 0);
    EXPECT_FALSE(none.averageErrors);
    EXPECT_FALSE(none.firstTryAccuracy);
    EXPECT_EQ(none.usualSkill, 0);
}

TEST(ClassFigures, TheSoundGridCellsAreFirstTriesOfEachSoundsQuestions) {
    // th: asked in 3 games, answered 3 times, right at once in the won and the stopped game.
    // ch: asked 3, answered 2, never right at once. sh and wh: asked 3, answered once, right.
    const std::vector<SoundCell> row = soundRow(trekkan(), ann());
    const struct {
        int offered, tried, right;
    } expected[] = {{3, 3, 2}, {3, 2, 0}, {3, 1, 1}, {3, 1, 1}};
    ASSERT_EQ(row.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(row[i].offered, expected[i].offered) << trekkan().groups[i];
        EXPECT_EQ(row[i].tried, expected[i].tried) << trekkan().groups[i];
        EXPECT_EQ(row[i].firstTryRight, expected[i].right) << trekkan().groups[i];
    }
    EXPECT_DOUBLE_EQ(*row[0].accuracy(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(*row[1].accuracy(), 0.0);
    // Never asked: blank, not 0%.
    const std::vector<SoundCell> ben = soundRow(trekkan(), smallClass().players[1]);
    for (const SoundCell& c : ben) EXPECT_FALSE(c.accuracy());
}

// Children with reasons for attention first, then the weakest sound first (no answered sound
// last), then by name; and how a cell stands.
TEST(ClassFigures, TheGridShowsTheNeediestFirst) {
    const SoundCell half{4, 4, 2}, weak{5, 5, 1}, good{5, 5, 5}, unanswered{2, 0, 0};
    const std::vector<GridLine> children = {{"Eve", 0, {good, half}}, {"Al", 0, {unanswered}},
                                            {"Cy", 1, {good}},        {"Bo", 0, {weak, good}},
                                            {"Di", 0, {half}},        {"Ann", 0, {half}}};
    const auto byName = [](const std::string& a, const std::string& b) { return a < b; };
    std::vector<std::string> order;
    for (const size_t i : neediestFirst(children, byName)) order.push_back(children[i].name);
    EXPECT_EQ(order, (std::vector<std::string>{"Cy", "Bo", "Ann", "Di", "Eve", "Al"}));
    const struct {
        SoundCell cell;
        Standing standing;
    } cases[] = {{weak, Standing::Weak},
                 {half, Standing::Middling},
                 {SoundCell{5, 5, 4}, Standing::Good},
                 {good, Standing::Good},
                 {unanswered, Standing::None}};
    for (const auto& c : cases) EXPECT_EQ(standingOf(c.cell), c.standing) << c.cell.firstTryRight;
}

TEST(ClassFigures, ConfusionsAreTheWrongChoicesMostFrequentFirst) {
    const std::vector<Confusion> list = confusions(trekkan(), smallClass());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(confusionText(list[0]), "sh chosen for ch: 2 times");
    EXPECT_EQ(confusionText(list[1]), "ch chosen for th: 1 time");
    // A Dabbit tile no open word took names no sound.
    EXPECT_EQ(confusionText({"oa", "", 3}), "oa chosen where no word needed it: 3 times");
}

TEST(ClassFigures, TheTrendHasALinePerSchoolWeekWithGames) {
    const std::vector<WeekFigures> weeks = weeklyTrend(trekkan(), ann());
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].monday, marchDay(2));
    EXPECT_EQ(weeks[1].monday, marchDay(9));
    EXPECT_EQ(weeks[0].games, 2);
    EXPECT_DOUBLE_EQ(weeks[0].minutes, 380.0 / 60);
    EXPECT_DOUBLE_EQ(weeks[0].wordsPerGame, 3.0);
    EXPECT_DOUBLE_EQ(*weeks[0].firstTryAccuracy, 0.5);  // 3 of 6
    EXPECT_DOUBLE_EQ(*weeks[0].averageSkill, 1.5);
    EXPECT_EQ(weeks[1].games, 2);
    EXPECT_DOUBLE_EQ(weeks[1].minutes, 70.0 / 60);
    EXPECT_DOUBLE_EQ(weeks[1].wordsPerGame, 1.0);
    EXPECT_DOUBLE_EQ(*weeks[1].firstTryAccuracy, 1.0);  // the old game adds none
    EXPECT_DOUBLE_EQ(*weeks[1].averageSkill, 1.0);
    EXPECT_EQ(weeklyTrend(trekkan(), smallClass()).size(), 2u);
}

TEST(ClassFigures, ADateRangeChoosesGamesByTheirStart) {
    const struct {
        DateRange range;
        size_t games;
    } cases[] = {
        {{}, 4},
        {thisWeek(marchDay(11)), 2},       // Monday the 9th to Wednesday the 11th
        {thisWeek(marchDay(8)), 2},        // Sunday: the week from Monday the 2nd
        {lastFourWeeks(marchDay(30)), 2},  // from Monday the 9th
        {{marchDay(3), marchDay(9)}, 2},
        {thisTerm(marchDay(30)), 4},  // since 1 January
        {thisTerm(dayOf(plain::oleDate({2026, 4, 20, 12, 0, 0, 0}))), 0},
    };
    for (const auto& c : cases) {
        const Pupil chosen = within(ann(), c.range);
        EXPECT_EQ(chosen.games.size(), c.games) << c.range.firstDay << ".." << c.range.lastDay;
        EXPECT_EQ(chosen.details.size(), chosen.games.size());
    }
    EXPECT_EQ(mondayOf(marchDay(8)), marchDay(2));
    EXPECT_EQ(mondayOf(marchDay(9)), marchDay(9));
}

TEST(ClassFigures, WordsOfferedTellNotOfferedYetFromNotMade) {
    const std::vector<int> offers = wordOffers(trekkan(), ann());
    const std::vector<int> made = wordTally(trekkan(), ann());
    const auto at = [](const std::string& w) { return size_t(trekkan().wordIndex(w)); };
    EXPECT_EQ(offers[at("shed")], 1);  // offered, never made
    EXPECT_EQ(made[at("shed")], 0);
    EXPECT_EQ(offers[at("that")], 1);  // the old game's "that" was made, its question unknown
    EXPECT_EQ(made[at("that")], 2);
    EXPECT_EQ(offers[at("three")], 0);
}

TEST(ClassFigures, DetailLinesArePairedWithTheirGamesAndDamageIsANote) {
    Pupil p = ann();
    std::string file;
    for (size_t i = 0; i < 3; ++i) file += records::detailLine(*p.details[i]);
    file.insert(file.find('\n') + 1, "lexova-game\t1\tbroken\r\n");
    records::GameDetail stray = *p.details[0];
    stray.game = 12;
    file += records::detailLine(stray);
    const records::DetailContents contents = records::parseDetails(file);
    p.details.clear();
    attachDetails(p, contents, "trk1.games");
    ASSERT_EQ(p.details.size(), 4u);
    EXPECT_TRUE(p.details[0] && p.details[1] && p.details[2]);
    EXPECT_FALSE(p.details[3]);
    EXPECT_EQ(p.note,
              "The detail file trk1.games: 1 damaged line was skipped and 1 line names no game of "
              "the progress file; those games show as not recorded.");
}

TEST(ClassFigures, TheCsvGainsAResultColumnAndTheChoicesTheirOwnFile) {
    const Pupil a = ann();
    const std::vector<report::CsvPlayer> trk = {{a.name, a.number, a.games, a.details}};
    const std::string csv = report::classCsv(trk, {});
    const std::string header =
        "\xEF\xBB\xBF\"game\",\"player\",\"number\",\"started\",\"finished\",\"skill\","
        "\"word_option\",\"words\",\"errors\",\"pauses\",\"pairs\",\"result\"\r\n";
    EXPECT_EQ(csv, header +
                       "\"Trekkan\",\"Ann\",\"1\",\"2026-03-02T09:00:00\",\"2026-03-02T09:01:00\","
                       "\"1\",\"0\",\"that chip shut whip\",\"1\",\"0\",\"\",\"won\"\r\n"
                       "\"Trekkan\",\"Ann\",\"1\",\"2026-03-03T09:00:00\",\"2026-03-03T09:05:20\","
                       "\"2\",\"0\",\"thin chop\",\"2\",\"0\",\"\",\"lost\"\r\n"
                       "\"Trekkan\",\"Ann\",\"1\",\"2026-03-09T09:00:00\",\"2026-03-09T09:00:30\","
                       "\"1\",\"0\",\"than\",\"0\",\"0\",\"\",\"stopped\"\r\n"
                       "\"Trekkan\",\"Ann\",\"1\",\"2026-03-10T09:00:00\",\"2026-03-10T09:00:40\","
                       "\"1\",\"0\",\"that\",\"0\",\"0\",\"\",\"\"\r\n");

    const std::vector<report::CsvPlayer> stopped = {{"=Bo", "2", {a.games[2]}, {a.details[2]}}};
    EXPECT_EQ(report::choicesCsv({}, stopped),
              "\xEF\xBB\xBF\"game\",\"player\",\"number\",\"started\",\"choice\",\"slot\","
              "\"offered\",\"chosen\",\"right\",\"seconds\"\r\n"
              "\"Dabbit\",\"'=Bo\",\"2\",\"2026-03-09T09:00:00\",\"1\",\"1\",\"than\",\"th\","
              "\"yes\",\"2.5\"\r\n");
    // Every choice of the recorded games, none of the old game.
    const std::string all = report::choicesCsv(trk, {});
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 5 + 4 + 1);
}

}  // namespace
}  // namespace lexova::figures::testing

namespace lexova::figures::testing {
namespace {

TEST(ClassFigures, AQuestionAsksForTheSoundTheChildMadeThere) {
    // "what" was drawn, "that" made after sh was refused: the question was a th question.
    const Pupil p = pupil("Di", "4",
                          {{march(2),
                            60,
                            0,
                            {"that"},
                            records::GameEnd::Stopped,
                            {"what", "chip", "shut", "whip"},
                            {{0, "sh", false, 10}, {0, "th", true, 20}, {1, "th", false, 5}}}});
    const std::vector<Question> q = questionsOf(trekkan(), *p.details[0]);
    EXPECT_EQ(q[0].group, trekkan().groupIndex("th"));
    EXPECT_EQ(q[1].group, trekkan().groupIndex("ch"));  // never answered: the word drawn
    std::vector<std::string> texts;
    for (const Confusion& c : confusions(trekkan(), p)) texts.push_back(confusionText(c));
    EXPECT_EQ(texts,
              (std::vector<std::string>{"sh chosen for th: 1 time", "th chosen for ch: 1 time"}));
}

}  // namespace
}  // namespace lexova::figures::testing
