#pragma once
// Where each game keeps its player files (relative to the player folder), its record length and
// its button on the menu.

#include <QString>

#include "play/GameConfig.h"
#include "records/GameRecord.h"

namespace lexova::programtest {

struct GameFiles {
    int menuIndex;       // Image1(menuIndex) on the menu
    const char* names;   // the names file
    const char* prefix;  // a progress file is the prefix and the player's number
    int reclen;
    GameKind kind;

    // The progress file of player `number`, relative to the player folder.
    QString progress(int number) const { return QLatin1String(prefix) + QString::number(number); }
};

inline constexpr GameFiles kGameFiles[] = {
    {0, "/trk/pupils/trknames.txt", "/trk/pupils/trk", kTrekkanReclen, GameKind::Trekkan},
    {1, "/pupils/names.txt", "/pupils/", kDabbitReclen, GameKind::Dabbit},
};
inline constexpr const GameFiles& kTrekkanFiles = kGameFiles[0];
inline constexpr const GameFiles& kDabbitFiles = kGameFiles[1];

}  // namespace lexova::programtest
