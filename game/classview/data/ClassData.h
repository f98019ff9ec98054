#pragma once
// A whole class's recorded games, read for the teacher's view and the CSV export. Reading never
// writes: not the names files, not the progress files, no lock files. A names file or progress
// file that cannot be read whole gives what could be read and a note that says what was wrong.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/GameConfig.h"
#include "records/GameRecord.h"

namespace lexova::classview {

// A game's word list in list order, with the letter group each word teaches: Trekkan's beginning
// ("th", "ch", "sh", "wh"), Dabbit's letter pair ("oo", "ee", "ea", "oi", "ou", "oa", "ai").
struct VocabularyWord {
    std::string word;
    std::string group;
};

struct Vocabulary {
    GameKind kind = GameKind::Trekkan;
    std::vector<VocabularyWord> words;
    std::vector<std::string> groups;  // in the game's own order
    std::string wordtext;             // every word padded with spaces to six characters
    int wordcount = 0;

    // The list position of a word made (spaces trimmed), or -1 when the list does not hold it.
    int wordIndex(std::string_view word) const;
};

// Built once from the game's own word model.
const Vocabulary& vocabulary(GameKind kind);

// One roster entry and its recorded games.
struct PlayerGames {
    QString name;                   // the entry's name part, as the report names the player
    QString number;                 // the entry's number part, as text
    std::vector<GameRecord> games;  // in the order they ended
    QString note;                   // empty, or why some games could not be read
};

struct ClassRoster {
    GameKind kind = GameKind::Trekkan;
    std::vector<PlayerGames> players;  // in names-file order
    QString note;                      // empty, or why the names file could not be read whole
};

// Reads one game's names file and every listed player's progress file under playerDir (the
// folder that holds pupils/ and trk/pupils/, rt::PlayerDir() in the program).
ClassRoster readClass(GameKind kind, const QString& playerDir);

// How a recorded game ended. The file keeps no reason: four words made is a win; a game that ran
// for at least the time its skill allows before it is lost was lost; any other was stopped.
enum class Outcome { Won, Lost, Stopped };
Outcome outcomeOf(GameKind kind, const GameRecord& game);

// The words made in one game, trimmed, in the order they were made.
std::vector<std::string> wordsMade(const GameRecord& game);

// How often each word of the vocabulary was made over the player's games (vocabulary order).
std::vector<int> wordTally(const Vocabulary& vocabulary, const PlayerGames& player);

// One line of the class table.
struct PlayerSummary {
    int gamesPlayed = 0;
    std::optional<QDateTime> firstPlayed;  // start of the first game
    std::optional<QDateTime> lastPlayed;   // start of the last game
    int distinctWords = 0;                 // words of the vocabulary made at least once
    int percent = 0;                       // distinctWords * 100 / wordcount, rounded down
    int totalWords = 0;                    // every word made, repeats included
    int won = 0;
    int lost = 0;
    int stopped = 0;
    double averageErrors = 0;  // 0 when no games
    int usualSkill = 0;  // the skill level 1 to 5 played most often (lower on a tie), 0 if none
};

PlayerSummary summarize(const Vocabulary& vocabulary, const PlayerGames& player);

// For each group of the vocabulary, in its order: how many players made at least one of its words.
struct GroupReach {
    std::string group;
    int players = 0;
};
std::vector<GroupReach> groupReach(const Vocabulary& vocabulary, const ClassRoster& roster);

// Every recorded game of both rosters as CSV: UTF-8 with a byte-order mark, every field quoted,
// CR LF line ends; header game,player,number,started,finished,skill,word_option,words,errors,
// pauses,pairs; rows by game (Trekkan first), then player number, then start.
QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit);

}  // namespace lexova::classview
