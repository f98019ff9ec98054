#pragma once
// A school year of a class, made up from the file formats alone for the window's pictures and
// the speed figures: children who play on school days from September to July, each with their
// own pace, sounds they find hard (which they confuse with a neighbour) and a skill that grows.
// Every game has its detail line; a few older games have none, as a class upgraded mid-year.

#include <QString>
#include <vector>

#include "ClassFigures.h"

namespace lexova::classview::testing {

struct SchoolYearPlan {
    int children = 28;
    int gamesEach = 0;  // 0: each child's own pace over the year (about 150 to 500 games)
    unsigned seed = 2025;
};

figures::ClassGames schoolYear(GameKind kind, const SchoolYearPlan& plan);

// Writes the class into the player folder: the names file, and each child's progress file and
// detail file whole, in one write each. False when a file could not be written.
bool writePupils(const QString& playerDir, const figures::ClassGames& games);

}  // namespace lexova::classview::testing
