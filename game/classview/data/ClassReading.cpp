// A class as the game's files hold it, read and never written: the names file through the
// roster's reader, each player's games through the progress file's reader and their details
// through the detail file's. Damage gives what could be read and a note.
#include <QStringList>

#include "ClassData.h"
#include "play/GameConfig.h"
#include "records/DetailFile.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"

namespace lexova::classview {

namespace {
const GameConfig& configOf(GameKind kind) { return figures::describe(kind).config; }

QString progressNote(const records::ReadResult& read, const QString& path) {
    const auto gamesRead = static_cast<long long>(read.games.size());
    if (read.error.failed())
        return QStringLiteral("The progress file %1 could not be read whole (%2): %3 games read.")
            .arg(path, read.error.description)
            .arg(gamesRead);
    QStringList damage;
    if (read.headerGames > gamesRead)
        damage << QStringLiteral("it holds %1 of the %2 games its header names")
                      .arg(gamesRead)
                      .arg(read.headerGames);
    if (read.headerGames < 0) damage << QStringLiteral("its header's game count is negative");
    if (read.partialRecord) damage << QStringLiteral("it ends in part of a game");
    if (damage.isEmpty()) return {};
    return QStringLiteral("The progress file %1 is damaged: %2; the %3 whole games are shown.")
        .arg(path, damage.join(QStringLiteral(" and ")))
        .arg(gamesRead);
}

void addNote(PlayerGames& player, const QString& note) {
    if (note.isEmpty()) return;
    player.note += (player.note.empty() ? "" : " ") + note.toStdString();
}

void readDetailsOf(PlayerGames& player, const QString& progressPath) {
    const QString path = QString::fromStdString(records::detailPath(progressPath.toStdString()));
    const records::DetailRead read = records::readDetails(path);
    if (read.error.failed())
        addNote(player, QStringLiteral("The detail file %1 could not be read (%2): the games' "
                                       "choices show as not recorded.")
                            .arg(path, read.error.description));
    figures::attachDetails(player, read.contents, path.toStdString());
}

PlayerGames readPlayer(const QString& entry, const QString& pupilprefix, int reclen) {
    PlayerGames player;
    player.name = roster::namePart(entry).toStdString();
    const QString number = roster::numberPart(entry);
    player.number = number.toStdString();
    if (!roster::isPlayerNumber(number)) {
        addNote(player, QStringLiteral("No games are kept for this entry: its number \"%1\" is "
                                       "not a whole number.")
                            .arg(number));
        return player;
    }
    const QString path = pupilprefix + number;
    const rt::FileProbe probe = rt::probeFile(path);
    if (!probe.exists && !probe.notAFile && !probe.error.failed()) return player;  // no games yet
    records::ReadResult read = records::readProgress(path, reclen);
    addNote(player, progressNote(read, path));
    player.games = std::move(read.games);
    readDetailsOf(player, path);
    return player;
}
}  // namespace

ClassRoster readClass(GameKind kind, const QString& playerDir) {
    const GameConfig& config = configOf(kind);
    ClassRoster roster;
    roster.kind = kind;
    const QString namesfile = playerDir + QString::fromStdString(config.namesFile);
    const roster::NamesRead names = roster::readNamesFile(namesfile);
    if (names.status == roster::NamesStatus::Unreadable)
        roster.note = QStringLiteral(
                          "The names file %1 could not be read whole (%2): the "
                          "players shown are those that could be read.")
                          .arg(namesfile, names.error.description)
                          .toStdString();
    roster.players.reserve(names.entries.size());
    const QString pupilprefix = playerDir + QString::fromStdString(config.pupilPrefix);
    for (const QString& entry : names.entries)
        roster.players.push_back(readPlayer(entry, pupilprefix, config.reclen));
    return roster;
}

}  // namespace lexova::classview
