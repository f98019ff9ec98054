// Every recorded game as one CSV row, for a spreadsheet: UTF-8 with a byte-order mark (so that a
// spreadsheet does not guess another code page), every field quoted, CR LF after every row.
#include <algorithm>
#include <cstdio>

#include "ClassData.h"
#include "runtime/OleDate.h"
#include "runtime/Text.h"

namespace lexova::classview {

namespace {
const char* const kHeader[] = {"game",        "player", "number", "started", "finished", "skill",
                               "word_option", "words",  "errors", "pauses",  "pairs"};

// One field in double quotes, a quote inside doubled; a comma before every field but the first.
void appendField(QByteArray& csv, const QByteArray& utf8, bool first = false) {
    if (!first) csv += ',';
    csv += '"';
    for (char c : utf8) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

// A name that begins like a formula is written behind an apostrophe, so that a spreadsheet shows
// it as text and never runs it.
QByteArray safeName(const QString& name) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!name.isEmpty() && formulaStarts.contains(name.front())) return '\'' + name.toUtf8();
    return name.toUtf8();
}

// YYYY-MM-DDTHH:MM:SS, the local time as the file keeps it.
QByteArray localTime(double date) {
    const rt::OleDay day = rt::splitOleDate(date);
    if (!day.date.isValid()) return {};
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", day.date.year(),
                                day.date.month(), day.date.day(), day.time.hour(),
                                day.time.minute(), day.time.second());
    return QByteArray(text, n);
}

QByteArray wordsField(const GameRecord& game) {
    QByteArray words;
    for (const std::string& w : wordsMade(game)) {
        if (!words.isEmpty()) words += ' ';
        words += rt::decodeText(QByteArray::fromStdString(w)).toUtf8();
    }
    return words;
}

// The letter pairs ticked for a Dabbit game, in the game's order.
QByteArray pairsField(const Vocabulary& vocabulary, const GameRecord& game) {
    QByteArray pairs;
    for (size_t k = 0; k < game.pairs.size() && k < vocabulary.groups.size(); ++k) {
        if (game.pairs[k] != 1) continue;
        if (!pairs.isEmpty()) pairs += ' ';
        pairs += vocabulary.groups[k];
    }
    return pairs;
}

void appendGames(QByteArray& csv, const ClassRoster& roster) {
    const bool dabbit = roster.kind == GameKind::Dabbit;
    const QByteArray gameName = dabbit ? "Dabbit" : "Trekkan";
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
        const QByteArray name = safeName(player->name);
        const QByteArray number = player->number.toUtf8();
        for (const GameRecord* game : games) {
            appendField(csv, gameName, true);
            appendField(csv, name);
            appendField(csv, number);
            appendField(csv, localTime(game->started));
            appendField(csv, localTime(game->finished));
            appendField(csv, QByteArray::number(game->skill + 1));
            appendField(csv, QByteArray::number(game->wordoption));
            appendField(csv, wordsField(*game));
            appendField(csv, QByteArray::number(game->errors));
            appendField(csv, QByteArray::number(game->pauses));
            appendField(csv, dabbit ? pairsField(vocabulary, *game) : QByteArray());
            csv += "\r\n";
        }
    }
}
}  // namespace

QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    QByteArray csv("\xEF\xBB\xBF");
    for (const char* field : kHeader) appendField(csv, field, field == kHeader[0]);
    csv += "\r\n";
    appendGames(csv, trekkan);
    appendGames(csv, dabbit);
    return csv;
}

}  // namespace lexova::classview
