// The class export's rules are the player files' library's (report/ClassCsv.h), which the browser
// build writes its export with too; the desktop hands it the rosters as UTF-8.
#include "report/ClassCsv.h"

#include "ClassData.h"

namespace lexova::classview {

namespace {
std::vector<report::CsvPlayer> csvPlayers(const ClassRoster& roster) {
    std::vector<report::CsvPlayer> players;
    players.reserve(roster.players.size());
    for (const PlayerGames& p : roster.players)
        players.push_back({p.name.toStdString(), p.number.toStdString(), p.games});
    return players;
}
}  // namespace

QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    return QByteArray::fromStdString(report::classCsv(csvPlayers(trekkan), csvPlayers(dabbit)));
}

}  // namespace lexova::classview
