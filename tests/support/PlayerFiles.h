#pragma once
// Where each game keeps its players in a program folder: the menu button that opens the game,
// its names file, the progress file of player 1 and its record length.

#include "records/GameRecord.h"

namespace lexova::programtest {

struct GamePaths {
    int menuIndex;
    const char* names;
    const char* progress;  // player 1's progress file
    int reclen;
};

inline constexpr GamePaths kGames[] = {
    {0, "/trk/pupils/trknames.txt", "/trk/pupils/trk1", kTrekkanReclen},
    {1, "/pupils/names.txt", "/pupils/1", kDabbitReclen},
};

}  // namespace lexova::programtest
