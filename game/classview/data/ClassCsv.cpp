// Every recorded game as one CSV row, for a spreadsheet: UTF-8 with a byte-order mark (so that a
// spreadsheet does not guess another code page), every field quoted, CR LF after every row.
#include <algorithm>

#include "ClassData.h"
#include "runtime/OleDate.h"
#include "runtime/Text.h"

namespace lexova::classview {

namespace {
const QStringList kHeader = {"game",        "player", "number", "started", "finished", "skill",
                             "word_option", "words",  "errors", "pauses",  "pairs"};

QString quoted(QString field) {
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

// A name that begins like a formula is written behind an apostrophe, so that a spreadsheet shows
// it as text and never runs it.
QString safeName(const QString& name) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!name.isEmpty() && formulaStarts.contains(name.front())) return u'\'' + name;
    return name;
}

QString localTime(double date) {
    return rt::fromOleDate(date).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString wordsField(const GameRecord& game) {
    QStringList words;
    for (const std::string& w : wordsMade(game))
        words << rt::decodeText(QByteArray::fromStdString(w));
    return words.join(u' ');
}

// The letter pairs ticked for a Dabbit game, in the game's order.
QString pairsField(const Vocabulary& vocabulary, const GameRecord& game) {
    QStringList pairs;
    for (size_t k = 0; k < game.pairs.size() && k < vocabulary.groups.size(); ++k)
        if (game.pairs[k] == 1) pairs << QString::fromStdString(vocabulary.groups[k]);
    return pairs.join(u' ');
}

void appendRow(QByteArray& csv, const QStringList& fields) {
    QStringList quotedFields;
    quotedFields.reserve(fields.size());
    for (const QString& f : fields) quotedFields << quoted(f);
    csv += quotedFields.join(u',').toUtf8();
    csv += "\r\n";
}

void appendGames(QByteArray& csv, const ClassRoster& roster) {
    const bool dabbit = roster.kind == GameKind::Dabbit;
    const QString gameName = dabbit ? QStringLiteral("Dabbit") : QStringLiteral("Trekkan");
    const Vocabulary& vocabulary = classview::vocabulary(roster.kind);
    std::vector<const PlayerGames*> players;
    for (const PlayerGames& p : roster.players) players.push_back(&p);
    // Numbers with no games (not digits) sort anywhere: they add no rows.
    std::stable_sort(players.begin(), players.end(),
                     [](const PlayerGames* a, const PlayerGames* b) {
                         return a->number.toLongLong() < b->number.toLongLong();
                     });
    for (const PlayerGames* player : players) {
        std::vector<const GameRecord*> games;
        for (const GameRecord& g : player->games) games.push_back(&g);
        std::stable_sort(games.begin(), games.end(), [](const GameRecord* a, const GameRecord* b) {
            return a->started < b->started;
        });
        const QString name = safeName(player->name);
        for (const GameRecord* game : games) {
            appendRow(csv, {gameName, name, player->number, localTime(game->started),
                            localTime(game->finished), QString::number(game->skill + 1),
                            QString::number(game->wordoption), wordsField(*game),
                            QString::number(game->errors), QString::number(game->pauses),
                            dabbit ? pairsField(vocabulary, *game) : QString()});
        }
    }
}
}  // namespace

QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    QByteArray csv("\xEF\xBB\xBF");
    appendRow(csv, kHeader);
    appendGames(csv, trekkan);
    appendGames(csv, dabbit);
    return csv;
}

}  // namespace lexova::classview
