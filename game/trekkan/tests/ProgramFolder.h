#pragma once
// The window tests' program directory: the one of the whole-program tests, with a Trekkan roster
// of one player, and that player's progress file read back.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "ProgramDirectory.h"
#include "Progress.h"

namespace lexova::trekkan::testing {

class ProgramFolder : public programtest::ProgramDirectory {
  public:
    ProgramFolder(const QString& player, int number) : number_(number) {
        EXPECT_TRUE(writeRoster(programtest::kTrekkanFiles, player, number));
    }

    QString progressFile() const { return path(programtest::kTrekkanFiles.progress(number_)); }
    // The game records of the player's progress file (the header left out).
    std::vector<GameRecord> games() const {
        return programtest::gamesIn(progressFile(), programtest::kTrekkanFiles.reclen);
    }
    qint64 progressFileSize() const { return programtest::fileSize(progressFile()); }

  private:
    int number_;
};

}  // namespace lexova::trekkan::testing
