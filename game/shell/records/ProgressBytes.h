#pragma once
// A player's progress file as bytes: a header record whose gamecount says how many games follow,
// then one record per game in the order the games ended. The rules for reading and appending,
// shared by the desktop (records/ProgressFile.h, which works on the file in place) and the
// browser build (which keeps the whole file's bytes).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/GameRecord.h"

namespace lexova::records {

inline constexpr int kMaxGames = 32767;

// The games a file holds, by its header's count and the whole game records behind the header.
// A negative count is damage, not a number of games: the games the file holds are read, and the
// next game goes behind them instead of over the first. A count larger than the records behind
// it reads the records there.
long long gamesInFile(int16_t headerCount, long long gameRecords);

struct ProgressContents {
    std::vector<GameRecord> games;
    long long headerGames = 0;   // the header's game count; 0 without a header
    bool partialRecord = false;  // the file ends in part of a record
    bool hasHeader = false;      // the file holds a whole header record
    long long gamesPresent = 0;  // whole game records behind the header
};

ProgressContents parseProgress(std::string_view bytes, int reclen);

enum class AppendOutcome { Appended, Full };

// Appends one game to a file's bytes (empty for a new file) as the desktop leaves the file: the
// game's record right behind the games the file holds (over a record beyond them or a partial
// one), then the header with the new count; a file without a whole header gets a new one. A
// full file (32767 games) is left as it is.
AppendOutcome appendedProgress(std::string& bytes, int reclen, const GameRecord& game);

}  // namespace lexova::records
