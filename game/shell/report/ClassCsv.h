#pragma once
// The class export: every recorded game of a class as one CSV row, for a spreadsheet. A pure
// function of the rosters' names, numbers and games, so that the desktop (classview's exportCsv)
// and the browser build write the same file.

#include <optional>
#include <string>
#include <vector>

#include "records/GameDetail.h"
#include "records/GameRecord.h"

namespace lexova::report {

struct CsvPlayer {
    std::string name;    // the entry's name part (UTF-8)
    std::string number;  // the entry's number part, as text
    std::vector<GameRecord> games;
    // Each game's detail, in the games' order; none where it was not recorded.
    std::vector<std::optional<records::GameDetail>> details;
};

// Every recorded game of both games' players as CSV: UTF-8 with a byte-order mark, every field
// quoted, CR LF after every row; the same bytes the desktop's export writes.
// Header game,player,number,started,finished,skill,word_option,words,errors,pauses,pairs,result;
// rows by game (Trekkan first), then player number (a number that is no whole number counts as
// 0; equal numbers keep the players' order), then start (equal starts keep the games' order).
// The result is won, lost or stopped, empty for a game whose detail was not recorded. Text from
// the player files that begins like a formula (= + - @, a tab or a CR) is written behind an
// apostrophe, in every field it reaches.
std::string classCsv(const std::vector<CsvPlayer>& trekkan, const std::vector<CsvPlayer>& dabbit);

// Every recorded choice, a row each, in the same order of games and then in the order made:
// game,player,number,started,choice,slot,offered,chosen,right,seconds. The slot counts from 1
// (empty for a Dabbit tile), offered is the question's word at that slot, right is yes or no,
// seconds since the question was put. Games without a detail have no rows.
std::string choicesCsv(const std::vector<CsvPlayer>& trekkan, const std::vector<CsvPlayer>& dabbit);

}  // namespace lexova::report
