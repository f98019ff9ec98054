#pragma once
// A class written to a player folder with the program's own writers (the names file through the
// roster, each game through the progress file and, when it has one, its detail line), for the
// window's tests and its screenshots.

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/GameConfig.h"
#include "records/GameDetail.h"

namespace lexova::classview::testing {

struct FixtureGame {
    std::vector<std::string> words;  // the words made, at most four
    int errors = 0;
    int skill = 1;  // as shown, 1 to 5
    QDateTime started;
    int seconds = 60;
    int wordoption = 0;
    std::array<int16_t, 7> pairs{};  // Dabbit's chosen letter pairs
    // The detail line: none for a game played before details were kept.
    std::optional<records::GameEnd> end{};
    std::array<std::string, 4> offered{};
    std::vector<records::Choice> choices{};
};

struct FixturePlayer {
    QString name;
    std::vector<FixtureGame> games;
};

// Players get the numbers 1, 2, ... in list order. Returns false when a file could not be written.
bool writeClass(const QString& playerDir, GameKind kind, const std::vector<FixturePlayer>& players);

}  // namespace lexova::classview::testing
