// The class export. It starts with a byte-order mark so that a spreadsheet reads it as UTF-8
// rather than guessing another code page.
#include "report/ClassCsv.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

#include "records/DabbitPairs.h"
#include "runtime/OleCalendar.h"
#include "runtime/PlainText.h"

namespace lexova::report {

namespace {
constexpr std::string_view kHeader[] = {"game",     "player", "number",      "started",
                                        "finished", "skill",  "word_option", "words",
                                        "errors",   "pauses", "pairs",       "result"};
constexpr std::string_view kChoicesHeader[] = {"game", "player",  "number", "started", "choice",
                                               "slot", "offered", "chosen", "right",   "seconds"};

// One field in double quotes, a quote inside doubled; a comma before every field but the first.
void appendField(std::string& csv, std::string_view utf8, bool first = false) {
    if (!first) csv += ',';
    csv += '"';
    for (const char c : utf8) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

// Text from the player files (a name, a number as the names file writes it, a word, a choice)
// that begins like a formula is written behind an apostrophe, so that a spreadsheet shows it as
// text and never runs it. Only the export's own figures (skill, errors, times) go as they are.
std::string safeText(std::string_view text) {
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    if (!text.empty() && formulaStarts.find(text.front()) != std::string_view::npos)
        return '\'' + std::string(text);
    return std::string(text);
}

// YYYY-MM-DDTHH:MM:SS, the local time as the file keeps it; empty for a date that names no day.
std::string localTime(double date) {
    const plain::CivilTime t = plain::splitOleDate(date);
    if (t.month == 0) return {};
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month,
                                t.day, t.hour, t.minute, t.second);
    return std::string(text, static_cast<size_t>(n));
}

// The words made, in the order they were made; a word's bytes are UTF-8 or Windows-1252.
std::string wordsField(const GameRecord& game) {
    std::string words;
    for (int slot = 0; slot < static_cast<int>(game.words.size()); ++slot) {
        const std::string word = game.word(slot);
        if (word.empty()) continue;
        if (!words.empty()) words += ' ';
        words += plain::decodeText(word);
    }
    return words;
}

// The letter pairs ticked for a Dabbit game, in the game's order.
std::string pairsField(const GameRecord& game) {
    std::string pairs;
    for (size_t k = 0; k < kDabbitPairs.size(); ++k) {
        if (game.pairs[k] != 1) continue;
        if (!pairs.empty()) pairs += ' ';
        pairs += kDabbitPairs[k];
    }
    return pairs;
}

// The number the rows sort by, read as the export has always read it: ASCII white space around
// an optional sign and decimal digits, up to a NUL character if there is one. Any other text, or a
// number beyond 64 bits, counts as 0.
long long sortNumber(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    // Counted towards the limit as a negative number, which reaches one further than a positive.
    constexpr long long lowest = std::numeric_limits<long long>::min();
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        const int digit = c - '0';
        if (value < (lowest + digit) / 10) return 0;
        value = value * 10 - digit;
    }
    if (negative) return value;
    return value == lowest ? 0 : -value;
}

// A game as an export row reaches it: the player, the game and its detail, if any.
struct GameRow {
    const CsvPlayer& player;
    const GameRecord& game;
    const records::GameDetail* detail;
};

// Every game of the roster in the export's order: by player number, then by start.
template <typename Row>
void forEachGame(const std::vector<CsvPlayer>& roster, const Row& row) {
    std::vector<const CsvPlayer*> players;
    for (const CsvPlayer& p : roster) players.push_back(&p);
    std::stable_sort(players.begin(), players.end(), [](const CsvPlayer* a, const CsvPlayer* b) {
        return sortNumber(a->number) < sortNumber(b->number);
    });
    for (const CsvPlayer* player : players) {
        std::vector<size_t> games(player->games.size());
        for (size_t i = 0; i < games.size(); ++i) games[i] = i;
        std::stable_sort(games.begin(), games.end(), [&](size_t a, size_t b) {
            return player->games[a].started < player->games[b].started;
        });
        for (const size_t i : games) {
            const bool recorded = i < player->details.size() && player->details[i];
            row(GameRow{*player, player->games[i], recorded ? &*player->details[i] : nullptr});
        }
    }
}

void appendGames(std::string& csv, const std::vector<CsvPlayer>& roster, bool dabbit) {
    const std::string_view gameName = dabbit ? "Dabbit" : "Trekkan";
    forEachGame(roster, [&](const GameRow& r) {
        appendField(csv, gameName, true);
        appendField(csv, safeText(r.player.name));
        appendField(csv, safeText(r.player.number));
        appendField(csv, localTime(r.game.started));
        appendField(csv, localTime(r.game.finished));
        appendField(csv, std::to_string(r.game.skill + 1));
        appendField(csv, std::to_string(r.game.wordoption));
        appendField(csv, safeText(wordsField(r.game)));
        appendField(csv, std::to_string(r.game.errors));
        appendField(csv, std::to_string(r.game.pauses));
        appendField(csv, dabbit ? pairsField(r.game) : std::string());
        appendField(csv, r.detail ? records::endName(r.detail->end) : std::string_view());
        csv += "\r\n";
    });
}

void appendChoices(std::string& csv, const std::vector<CsvPlayer>& roster, bool dabbit) {
    const std::string_view gameName = dabbit ? "Dabbit" : "Trekkan";
    forEachGame(roster, [&](const GameRow& r) {
        if (!r.detail) return;
        int n = 0;
        for (const records::Choice& c : r.detail->choices) {
            const bool forSlot = c.slot >= 0 && size_t(c.slot) < r.detail->offered.size();
            appendField(csv, gameName, true);
            appendField(csv, safeText(r.player.name));
            appendField(csv, safeText(r.player.number));
            appendField(csv, localTime(r.game.started));
            appendField(csv, std::to_string(++n));
            appendField(csv, forSlot ? std::to_string(c.slot + 1) : std::string());
            appendField(csv, forSlot ? safeText(r.detail->offered[size_t(c.slot)]) : std::string());
            appendField(csv, safeText(c.chosen));
            appendField(csv, c.right ? "yes" : "no");
            appendField(csv, std::to_string(c.tenths / 10) + '.' + std::to_string(c.tenths % 10));
            csv += "\r\n";
        }
    });
}

template <size_t N>
std::string headed(const std::string_view (&header)[N]) {
    std::string csv = "\xEF\xBB\xBF";
    for (const std::string_view& field : header) appendField(csv, field, &field == header);
    return csv + "\r\n";
}
}  // namespace

std::string classCsv(const std::vector<CsvPlayer>& trekkan, const std::vector<CsvPlayer>& dabbit) {
    std::string csv = headed(kHeader);
    appendGames(csv, trekkan, false);
    appendGames(csv, dabbit, true);
    return csv;
}

std::string choicesCsv(const std::vector<CsvPlayer>& trekkan,
                       const std::vector<CsvPlayer>& dabbit) {
    std::string csv = headed(kChoicesHeader);
    appendChoices(csv, trekkan, false);
    appendChoices(csv, dabbit, true);
    return csv;
}

}  // namespace lexova::report
