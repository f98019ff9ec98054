// The class exports' rules are the player files' library's (report/ClassCsv.h), which the
// browser build writes its exports with too.
#include "report/ClassCsv.h"

#include "ClassData.h"

namespace lexova::classview {

namespace {
std::vector<report::CsvPlayer> csvPlayers(const ClassRoster& roster) {
    std::vector<report::CsvPlayer> players;
    players.reserve(roster.players.size());
    for (const PlayerGames& p : roster.players)
        players.push_back({p.name, p.number, p.games, p.details});
    return players;
}
}  // namespace

QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    return QByteArray::fromStdString(report::classCsv(csvPlayers(trekkan), csvPlayers(dabbit)));
}

QByteArray exportChoicesCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    return QByteArray::fromStdString(report::choicesCsv(csvPlayers(trekkan), csvPlayers(dabbit)));
}

}  // namespace lexova::classview
