#pragma once
// Every figure the teacher's view shows of a class, from what the player files hold and nothing
// else: the class table's line of each child, the children × sounds grid, the confusions, the
// trends by school week and the reasons a child needs attention. Standard library only, UTF-8
// text, dates as the progress files store them (OLE dates, local time): the desktop's Class
// Progress window, `lexova --export-csv` and the browser build show the same numbers.
//
// A game whose detail line is missing (played before detail files were kept, or not written) is
// "not recorded": how it ended is known only when it was won (four words made), its choices and
// errors not at all. No figure guesses them.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/GameDescription.h"
#include "records/GameDetail.h"
#include "records/GameKind.h"
#include "records/GameRecord.h"

namespace lexova::figures {

// ---- The games -------------------------------------------------------------------------------

// The pack's games in the order the teacher's view shows them, each as its library describes it.
const std::vector<const GameDescription*>& everyGame();
const GameDescription& describe(GameKind kind);

// ---- The words and sounds of a game ----------------------------------------------------------

// A game's word list in list order, with the sound each word teaches: Trekkan's beginning ("th",
// "ch", "sh", "wh"), Dabbit's letter pair ("oo", "ee", "ea", "oi", "ou", "oa", "ai").
struct VocabularyWord {
    std::string word;
    std::string group;
};

struct Vocabulary {
    GameKind kind = GameKind::Trekkan;
    std::vector<VocabularyWord> words;
    std::vector<std::string> groups;  // the sounds, in the game's own order
    std::string wordtext;             // every word padded with spaces to six characters
    int wordcount = 0;
    size_t groupAt = 0;  // where a word's sound stands in it: 0 (Trekkan) or 1 (Dabbit)

    // The list position of a word made (spaces trimmed), or -1 when the list does not hold it.
    int wordIndex(std::string_view word) const;
    // The index of the sound a word teaches, or -1.
    int groupOf(std::string_view word) const;
    int groupIndex(std::string_view group) const;
};

// Built once from the game's description.
const Vocabulary& vocabulary(GameKind kind);

// ---- A class as its files hold it ------------------------------------------------------------

// One roster entry and its recorded games.
struct Pupil {
    std::string name;               // the entry's name part
    std::string number;             // the entry's number part, as text
    std::vector<GameRecord> games;  // in the order they ended
    // The detail of each game, in the same order; none where it was not recorded.
    std::vector<std::optional<records::GameDetail>> details;
    std::string note;  // empty, or what was wrong with the child's files
};

struct ClassGames {
    GameKind kind = GameKind::Trekkan;
    std::vector<Pupil> players;  // in names-file order
    std::string note;            // empty, or why the names file could not be read whole
};

// Pairs each game with its line of the detail file (by its place in the progress file and its
// start); the note says how many lines were damaged or belong to no game. The games' order stays.
void attachDetails(Pupil& pupil, const records::DetailContents& details,
                   std::string_view detailFileName);

// ---- Dates -----------------------------------------------------------------------------------

// A span of days by the games' start, both ends included; OLE day numbers (whole days).
struct DateRange {
    long long firstDay = -1000000000;
    long long lastDay = 1000000000;
    bool contains(double started) const;
};
long long dayOf(double oleDate);
// The Monday of the week a day falls in.
long long mondayOf(long long day);
// The ranges the window offers, ending on `today`: this week (from Monday), the last four weeks,
// this term (from the first of September, January or April before today), all.
DateRange thisWeek(long long today);
DateRange lastFourWeeks(long long today);
DateRange thisTerm(long long today);

// The pupil's games that started within the range (details alongside).
Pupil within(const Pupil& pupil, const DateRange& range);
ClassGames within(const ClassGames& games, const DateRange& range);

// ---- How a game ended ------------------------------------------------------------------------

enum class Result { Won, Lost, Stopped, NotWon };  // NotWon: no detail, fewer than four words
Result resultOf(const GameRecord& game, const std::optional<records::GameDetail>& detail);
std::string_view resultName(Result result);  // "won", "lost", "stopped", "not won"

// The words made in one game, trimmed, in the order they were made.
std::vector<std::string> wordsMade(const GameRecord& game);

// How often each word of the vocabulary was made over the pupil's games (vocabulary order).
std::vector<int> wordTally(const Vocabulary& vocabulary, const Pupil& pupil);
// How often each word of the vocabulary stood in a recorded game's question (vocabulary order):
// 0 is "not offered yet", which a word never made but offered is not.
std::vector<int> wordOffers(const Vocabulary& vocabulary, const Pupil& pupil);

// The questions of a recorded game, slot by slot: the sound each asked for (the sound of the
// word made there; for a slot never answered, of the word the game drew; -1 for a word not in
// the vocabulary), whether the child chose for it at all and whether the first choice was
// right. Dabbit's tile choices belong to no question.
struct Question {
    int group = -1;
    bool tried = false;
    bool firstTryRight = false;
};
std::vector<Question> questionsOf(const Vocabulary& vocabulary, const records::GameDetail& detail);

// ---- The class table -------------------------------------------------------------------------

struct Summary {
    int gamesPlayed = 0;
    std::optional<double> firstPlayed;  // start of the first game
    std::optional<double> lastPlayed;   // start of the last game
    int distinctWords = 0;              // words of the vocabulary made at least once
    int percent = 0;                    // distinctWords * 100 / wordcount, rounded down
    int totalWords = 0;                 // every word made, repeats included
    int won = 0;
    int lost = 0;
    int stopped = 0;
    int notWon = 0;                          // games without a detail that were not won
    int recordedGames = 0;                   // games with a detail line
    int errors = 0;                          // wrong choices over the recorded games
    std::optional<double> averageErrors;     // per recorded game; none when no game is recorded
    long long secondsPlayed = 0;             // start to end of every game, pauses included
    std::optional<double> firstTryAccuracy;  // share of questions answered right at once
    int usualSkill = 0;  // the skill level 1 to 5 played most often (lower on a tie), 0 if none
};

Summary summarize(const Vocabulary& vocabulary, const Pupil& pupil);

// ---- Children × sounds -----------------------------------------------------------------------

// One sound of one child, over the recorded games: how many questions asked for it, how many of
// them the child answered at all, and how many the first choice answered right.
struct SoundCell {
    int offered = 0;
    int tried = 0;
    int firstTryRight = 0;
    std::optional<double> accuracy() const;  // firstTryRight of tried; none when none was tried
};

// A cell per sound of the vocabulary, in its order.
std::vector<SoundCell> soundRow(const Vocabulary& vocabulary, const Pupil& pupil);

// How a cell stands: weak (right first time under half) stands out, then middling (under four
// in five), then good; a sound asked but never answered has no standing.
enum class Standing { None, Weak, Middling, Good };
inline constexpr double kGoodAccuracy = 0.8;
Standing standingOf(const SoundCell& cell);

// The order the grid shows a class in, neediest first: the children with more reasons for
// attention first, then the one whose weakest sound is weaker (a child with no answered sound
// last), then by name as `nameBefore` orders names (the reader's language). Gives the indices
// of `children` in that order.
struct GridLine {
    std::string name;
    int reasons = 0;
    std::vector<SoundCell> cells;
};
std::vector<size_t> neediestFirst(
    const std::vector<GridLine>& children,
    const std::function<bool(const std::string&, const std::string&)>& nameBefore);

// ---- Confusions ------------------------------------------------------------------------------

// A wrong choice and what it was chosen for: "sh chosen for ch: 12 times". For a Dabbit tile
// that no open word took, `wanted` is empty.
struct Confusion {
    std::string chosen;
    std::string wanted;
    int times = 0;
};

// Most frequent first; equal counts in the vocabulary's order of the wanted sound, then the
// chosen one.
std::vector<Confusion> confusions(const Vocabulary& vocabulary, const Pupil& pupil);
std::vector<Confusion> confusions(const Vocabulary& vocabulary, const ClassGames& games);
std::string confusionText(const Confusion& confusion);
// How many of the class's confusions the teacher's view lists.
inline constexpr int kClassConfusionLines = 12;

// ---- Trends by school week -------------------------------------------------------------------

struct WeekFigures {
    long long monday = 0;  // the week's Monday, an OLE day number
    int games = 0;
    double minutes = 0;  // start to end of the week's games
    double wordsPerGame = 0;
    std::optional<double> firstTryAccuracy;  // none without recorded questions that week
    std::optional<double> averageSkill;      // skill levels 1 to 5
};

// A line per week in which games were played, oldest first.
std::vector<WeekFigures> weeklyTrend(const Vocabulary& vocabulary, const Pupil& pupil);
std::vector<WeekFigures> weeklyTrend(const Vocabulary& vocabulary, const ClassGames& games);

// ---- Needs attention -------------------------------------------------------------------------

// The rules, in the words the window and the README show them.
inline constexpr int kQuietSchoolDays = 10;
inline constexpr int kFallingWeeks = 3;
inline constexpr int kSameSkillDays = 28;
inline constexpr double kLowAccuracy = 0.5;

// Why a child needs attention on `today` (an OLE day number); empty when nothing stands out. The
// rules: no game for ten school days (Monday to Friday); first-try accuracy falling three weeks
// running; the same skill level for four weeks with first-try accuracy under half; damaged files.
std::vector<std::string> attentionReasons(const Vocabulary& vocabulary, const Pupil& pupil,
                                          long long today);

}  // namespace lexova::figures
