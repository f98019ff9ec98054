// A class as the game's files hold it, read and never written: the names file through the
// roster's reader, each player's games through the progress file's reader. Damage gives what
// could be read and a note.
#include "ClassData.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"

namespace lexova::classview {

namespace {
// Both configurations are built on the first call, whichever game is asked for, and the references
// stay valid until the program ends.
const GameConfig& configOf(GameKind kind) {
    static const GameConfig trekkan = GameConfig::trekkan();
    static const GameConfig dabbit = GameConfig::dabbit();
    return kind == GameKind::Trekkan ? trekkan : dabbit;
}

// Gives an empty text for an undamaged file. A failed read is reported alone; otherwise the faults
// found are joined, as in "it holds 10 of the 12 games its header names and it ends in part of a
// game".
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
    // A negative count is never above the number of games read, so the test before this one cannot
    // catch it.
    if (read.headerGames < 0) damage << QStringLiteral("its header's game count is negative");
    if (read.partialRecord) damage << QStringLiteral("it ends in part of a game");
    if (damage.isEmpty()) return {};
    return QStringLiteral("The progress file %1 is damaged: %2; the %3 whole games are shown.")
        .arg(path, damage.join(QStringLiteral(" and ")))
        .arg(gamesRead);
}

PlayerGames readPlayer(const QString& entry, const QString& pupilprefix, int reclen) {
    PlayerGames player;
    player.name = roster::namePart(entry);
    player.number = roster::numberPart(entry);
    // Checked before the number becomes part of a file name below.
    if (!roster::isPlayerNumber(player.number)) {
        player.note = QStringLiteral(
                          "No games are kept for this entry: its number \"%1\" is not "
                          "a whole number.")
                          .arg(player.number);
        return player;
    }
    const QString path = pupilprefix + player.number;
    const rt::FileProbe probe = rt::probeFile(path);
    // A missing file is the normal state of a player who has not played, so it gets no note. If
    // the path is something other than a file, or the probe itself failed, reading goes on and its
    // result decides the note.
    if (!probe.exists && !probe.notAFile && !probe.error.failed()) return player;  // no games yet
    records::ReadResult read = records::readProgress(path, reclen);
    // The note must be made before the games are moved out, because it counts them.
    player.note = progressNote(read, path);
    player.games = std::move(read.games);
    return player;
}
}  // namespace

ClassRoster readClass(GameKind kind, const QString& playerDir) {
    const GameConfig& config = configOf(kind);
    ClassRoster roster;
    roster.kind = kind;
    // Paths are joined as plain text with no separator added, so playerDir or the configured names
    // must bring it.
    const QString namesfile = playerDir + QString::fromStdString(config.namesFile);
    // The local variable roster does not hide the namespace, since a name before :: is looked up
    // without regard to variables.
    const roster::NamesRead names = roster::readNamesFile(namesfile);
    // An unreadable file only adds a note; whatever entries were read still become players below.
    if (names.status == roster::NamesStatus::Unreadable)
        roster.note = QStringLiteral(
                          "The names file %1 could not be read whole (%2): the players "
                          "shown are those that could be read.")
                          .arg(namesfile, names.error.description);
    roster.players.reserve(names.entries.size());
    for (const QString& entry : names.entries)
        roster.players.push_back(readPlayer(entry, playerDir + QString::fromStdString(config.pupilPrefix), config.reclen));
    return roster;
}

}  // namespace lexova::classview
