#pragma once
// A temporary program directory for window tests: the Trekkan folders, a roster with one player
// and helpers to read back that player's progress file.

#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "records/GameRecord.h"

namespace lexova::trekkan::testing {

class ProgramFolder {
  public:
    // Creates P/trk/pupils with a names file holding `player` with number `number`, and makes
    // P the program directory.
    ProgramFolder(const QString& player, int number);

    QString path() const { return dir_.path(); }
    QString progressFile() const;
    // The game records of the player's progress file (the header left out).
    std::vector<GameRecord> games() const;
    qint64 progressFileSize() const;

  private:
    QTemporaryDir dir_;
    int number_;
};

}  // namespace lexova::trekkan::testing
