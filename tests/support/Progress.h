#pragma once
// What a player's progress file and report should hold, worked out independently of the shell:
// the games read back from the file, and the opening of a report's game line built from a record
// the way the report lays it out (everything before the times).

#include <QString>
#include <vector>

#include "play/GameConfig.h"
#include "records/GameRecord.h"

namespace lexova::programtest {

// A file's bytes (empty when it cannot be read), and a file written whole; false on failure.
QByteArray fileBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

// The game records of a progress file (header left out); empty when there is no file.
std::vector<GameRecord> gamesIn(const QString& file, int reclen);
qint64 fileSize(const QString& file);

// A game line up to its seconds column, e.g. "that chat\t\t\t0\t2\t1\tEasy\t\t" for Trekkan.
QString gameLineStart(GameKind kind, const GameRecord& record);
// The words of a record, trimmed, in slot order, without the empty slots.
std::vector<QString> wordsOf(const GameRecord& record);

}  // namespace lexova::programtest
