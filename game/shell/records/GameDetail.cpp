/*
 * Turns game details into lines of text and back. detailLine and parseLine are two halves of one
 * format, so a change to the fields or separators in one must be matched in the other. Parsing is
 * strict: a line that breaks any rule is reported by its number and the rest are still read.
 * detailOf then finds a game by its place and start text together.
 */
#include "records/GameDetail.h"

#include <charconv>
#include <cstdio>

#include "runtime/OleCalendar.h"
#include "runtime/PlainText.h"

namespace lexova::records {

namespace {
// Indexed by GameEnd's values in both directions, so the order must stay that of the enum.
constexpr std::array<std::string_view, 3> kEndNames = {"won", "lost", "stopped"};

// Keeps empty parts: n separators give n + 1 parts, and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    // The number must fill the whole text, so "12x" is refused although from_chars would read the
    // 12.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

// A word or letter group: lower-case letters only, so that no field can hold a separator.
bool isWord(std::string_view text) {
    if (text.empty() || text.size() > 8) return false;
    for (const char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string tenthsText(int tenths) {
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

// "12.3" to 123; whole seconds ("12") are read too.
bool parseTenths(std::string_view text, int& tenths) {
    const size_t dot = text.find('.');
    int whole = 0;
    int tenth = 0;
    // Without a dot, substr takes the whole text and tenth stays 0.
    if (!parseNumber(text.substr(0, dot), whole) || whole < 0) return false;
    // Exactly one digit may follow the dot: "3.2" gives 32, while "3." and "3.25" are refused.
    if (dot != std::string_view::npos &&
        (text.size() != dot + 2 || !parseNumber(text.substr(dot + 1), tenth) || tenth < 0))
        return false;
    tenths = whole * 10 + tenth;
    return true;
}

// "0 sh - 3.2" gives slot 0, chosen "sh", right false and tenths 32.
bool parseChoice(std::string_view text, Choice& choice) {
    const std::vector<std::string_view> parts = split(text, ' ');
    if (parts.size() != 4 || !parseNumber(parts[0], choice.slot) || choice.slot < -1 ||
        choice.slot > 3 || !isWord(parts[1]) || (parts[2] != "+" && parts[2] != "-"))
        return false;
    choice.chosen = std::string(parts[1]);
    choice.right = parts[2] == "+";
    return parseTenths(parts[3], choice.tenths);
}

// Fills detail field by field, so after a false return it may be half filled and must be thrown
// away, as parseDetails does.
bool parseLine(std::string_view line, GameDetail& detail) {
    const std::vector<std::string_view> fields = split(line, '\t');
    // 19 is the length of a start such as "2026-12-18 09:05:31"; only the length is checked here,
    // and detailOf compares the text itself.
    if (fields.size() != 7 || fields[0] != kDetailFormat ||
        fields[1] != std::to_string(kDetailVersion) || !parseNumber(fields[2], detail.game) ||
        detail.game < 1 || fields[3].size() != 19)
        return false;
    detail.started = std::string(fields[3]);
    bool endKnown = false;
    for (size_t i = 0; i < kEndNames.size(); ++i)
        if (fields[4] == kEndNames[i]) {
            detail.end = static_cast<GameEnd>(i);
            endKnown = true;
        }
    if (!endKnown) return false;
    const std::vector<std::string_view> offered = split(fields[5], ' ');
    // Empty slots still count, since split keeps them: three spaces alone make four empty words.
    if (offered.size() != detail.offered.size()) return false;
    for (size_t i = 0; i < offered.size(); ++i) {
        // A slot with no word stays empty (a game stopped before its question was drawn).
        if (!offered[i].empty() && !isWord(offered[i])) return false;
        detail.offered[i] = std::string(offered[i]);
    }
    // Split would turn an empty field into one empty choice, which parseChoice refuses, so a game
    // without choices returns here.
    if (fields[6].empty()) return true;
    for (const std::string_view text : split(fields[6], ',')) {
        Choice choice;
        if (!parseChoice(text, choice)) return false;
        detail.choices.push_back(std::move(choice));
    }
    return true;
}
}  // namespace

std::string_view endName(GameEnd end) { return kEndNames[static_cast<size_t>(end)]; }

// The text stops at whole seconds, so two starts within the same second read alike.
std::string startText(double started) {
    const plain::CivilTime t = plain::splitOleDate(started);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string detailLine(const GameDetail& detail) {
    std::string line = std::string(kDetailFormat) + '\t' + std::to_string(kDetailVersion) + '\t' +
                       std::to_string(detail.game) + '\t' + detail.started + '\t' +
                       std::string(endName(detail.end)) + '\t';
    // The space is written even beside an empty word, so that parseLine finds its four slots
    // again.
    for (size_t i = 0; i < detail.offered.size(); ++i) line += (i ? " " : "") + detail.offered[i];
    line += '\t';
    for (size_t i = 0; i < detail.choices.size(); ++i) {
        const Choice& c = detail.choices[i];
        line += (i ? "," : "") + std::to_string(c.slot) + ' ' + c.chosen + ' ' +
                (c.right ? '+' : '-') + ' ' + tenthsText(c.tenths);
    }
    return line + "\r\n";
}

std::string detailAddition(std::string_view fileEnd, const GameDetail& detail) {
    // An empty fileEnd means there is no line to finish, so a new file does not begin with a blank
    // line.
    const bool midLine = !fileEnd.empty() && fileEnd.back() != '\n';
    return (midLine ? "\r\n" : "") + detailLine(detail);
}

DetailContents parseDetails(std::string_view bytes) {
    DetailContents contents;
    const std::vector<std::string> lines = plain::splitLines(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A file cut short by a crash ends in part of a line, which is no game.
        if (lines[i].empty() && i + 1 == lines.size()) break;
        GameDetail detail;
        if (parseLine(lines[i], detail))
            contents.games.push_back(std::move(detail));
        else
            contents.damagedLines.push_back(static_cast<int>(i) + 1);
    }
    return contents;
}

const GameDetail* detailOf(const DetailContents& details, long long game, double started) {
    // Starts are compared as text in the form the line holds, not as doubles, which could differ
    // by a fraction of a second.
    const std::string start = startText(started);
    const auto matches = [&](const GameDetail& d) { return d.game == game && d.started == start; };
    // Lines are appended in the games' order, so a game's line is usually at its own place.
    const auto at = static_cast<size_t>(game - 1);
    // Place 1 is index 0. The test for game >= 1 must come with the index, because a place of 0
    // would wrap round to a huge one.
    if (game >= 1 && at < details.games.size() && matches(details.games[at]))
        return &details.games[at];
    // Damaged or missing lines shift later games forward, so the whole list is searched; the first
    // match wins.
    for (const GameDetail& d : details.games)
        if (matches(d)) return &d;
    return nullptr;
}

std::string detailPath(std::string_view progressPath) {
    return std::string(progressPath) + ".games";
}

}  // namespace lexova::records
