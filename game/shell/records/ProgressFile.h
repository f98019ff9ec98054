#pragma once
// A player's progress file on disk: a header record whose gamecount says how many games follow,
// then one record per game in the order the games ended. The rules are records/ProgressBytes.h's;
// here they are applied to the file in place.

#include <QString>
#include <vector>

#include "records/GameRecord.h"
#include "records/ProgressBytes.h"
#include "runtime/Files.h"

namespace lexova::records {

struct ReadResult {
    std::vector<GameRecord> games;
    rt::FileError error;
    // What the file says of itself, for readers that tell a damaged file from a whole one: the
    // header's game count (0 without a header), and whether the file ends in part of a record.
    long long headerGames = 0;
    bool partialRecord = false;
};

// The games of the file. A header naming more games than the file holds reads the games there.
ReadResult readProgress(const QString& path, int reclen);

enum class AppendStatus { Saved, Full, Failed };

struct AppendResult {
    AppendStatus status = AppendStatus::Saved;
    rt::FileError error;
    long long game = 0;  // when saved: the game's place in the file, 1 for the first
};

// Appends one game: the record first, then the header, then a flush to disk. The file is created
// when missing. A failed append leaves the file as it was; a full file (32767 games) is refused.
AppendResult appendProgress(const QString& path, int reclen, const GameRecord& game);

}  // namespace lexova::records
