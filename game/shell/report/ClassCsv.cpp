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
                                        "errors",   "pauses", "pairs"};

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

// A name that begins like a formula is written behind an apostrophe, so that a spreadsheet shows
// it as text and never runs it.
std::string safeName(const std::string& name) {
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    if (!name.empty() && formulaStarts.find(name.front()) != std::string_view::npos)
        return '\'' + name;
    return name;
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

void appendGames(std::string& csv, const std::vector<CsvPlayer>& roster, bool dabbit) {
    const std::string_view gameName = dabbit ? "Dabbit" : "Trekkan";
    std::vector<const CsvPlayer*> players;
    for (const CsvPlayer& p : roster) players.push_back(&p);
    std::stable_sort(players.begin(), players.end(), [](const CsvPlayer* a, const CsvPlayer* b) {
        return sortNumber(a->number) < sortNumber(b->number);
    });
    for (const CsvPlayer* player : players) {
        std::vector<const GameRecord*> games;
        for (const GameRecord& g : player->games) games.push_back(&g);
        std::stable_sort(games.begin(), games.end(), [](const GameRecord* a, const GameRecord* b) {
            return a->started < b->started;
        });
        const std::string name = safeName(player->name);
        for (const GameRecord* game : games) {
            appendField(csv, gameName, true);
            appendField(csv, name);
            appendField(csv, player->number);
            appendField(csv, localTime(game->started));
            appendField(csv, localTime(game->finished));
            appendField(csv, std::to_string(game->skill + 1));
            appendField(csv, std::to_string(game->wordoption));
            appendField(csv, wordsField(*game));
            appendField(csv, std::to_string(game->errors));
            appendField(csv, std::to_string(game->pauses));
            appendField(csv, dabbit ? pairsField(*game) : std::string());
            csv += "\r\n";
        }
    }
}
}  // namespace

std::string classCsv(const std::vector<CsvPlayer>& trekkan, const std::vector<CsvPlayer>& dabbit) {
    std::string csv = "\xEF\xBB\xBF";
    for (const std::string_view& field : kHeader) appendField(csv, field, &field == kHeader);
    csv += "\r\n";
    appendGames(csv, trekkan, false);
    appendGames(csv, dabbit, true);
    return csv;
}

}  // namespace lexova::report
