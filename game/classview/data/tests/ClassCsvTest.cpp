// The class export from UTF-8 players (report::classCsv, as the browser build calls it) and from
// the desktop's rosters (exportCsv) must be the same bytes.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>

#include "ClassData.h"
#include "report/ClassCsv.h"
#include "runtime/OleCalendar.h"

using namespace lexova;
using namespace lexova::classview;

namespace {
// One description of a child that csvPlayers and roster each turn into the input of one export, so
// that a difference in the bytes comes from the exports and not from the data.
struct Player {
    std::string name;
    std::string number;
    std::vector<GameRecord> games;
};

// A game of March 2026 started at hour:minute on day, lasting seconds.
GameRecord game(int day, int hour, int minute, int seconds, std::vector<std::string> words = {},
                std::array<int16_t, 7> pairs = {}) {
    GameRecord g;
    g.started = plain::oleDate({2026, 3, day, hour, minute, 0, 0});
    // OLE dates count in days, so seconds are divided by the 86400 of a day: 273 seconds after
    // 09:00:00 is 09:04:33 in the export.
    g.finished = g.started + seconds / 86400.0;
    for (size_t i = 0; i < words.size(); ++i) g.setWord(int(i), words[i]);
    g.pairs = pairs;
    return g;
}

std::vector<report::CsvPlayer> csvPlayers(const std::vector<Player>& players) {
    std::vector<report::CsvPlayer> out;
    // The last member stays empty, as roster() has nothing to match it; the rows expected in these
    // tests accordingly end in an empty result.
    for (const Player& p : players) out.push_back({p.name, p.number, p.games, {}});
    return out;
}

ClassRoster roster(GameKind kind, const std::vector<Player>& players) {
    ClassRoster r;
    r.kind = kind;
    for (const Player& p : players) {
        PlayerGames g;
        g.name = p.name;
        g.number = p.number;
        g.games = p.games;
        r.players.push_back(g);
    }
    return r;
}

// Both ways of writing the export, which must agree byte for byte.
std::string bothWays(const std::vector<Player>& trekkan, const std::vector<Player>& dabbit) {
    // The two exports are compared here and one text is returned. A caller that checks it against
    // a literal therefore pins down both, and a mismatch here does not stop that second check.
    const std::string csv = report::classCsv(csvPlayers(trekkan), csvPlayers(dabbit));
    EXPECT_EQ(exportCsv(roster(GameKind::Trekkan, trekkan), roster(GameKind::Dabbit, dabbit)),
              QByteArray::fromStdString(csv));
    return csv;
}

// The text begins with the UTF-8 byte order mark, by which spreadsheets recognise the encoding,
// and its line ends in CR LF like each row after it.
const std::string kHeader =
    "\xEF\xBB\xBF\"game\",\"player\",\"number\",\"started\",\"finished\",\"skill\","
    "\"word_option\",\"words\",\"errors\",\"pauses\",\"pairs\",\"result\"\r\n";
}  // namespace

// Rows come out by number and then by start: "@x" and "-a" both count as 0 and keep their roster
// order, then come 3 and 12. Nobody has no games and so gets no row.
TEST(ClassCsv, WritesTheDesktopExportsBytes) {
    // Recorded before the game of 1 March but started on the 2nd, so its row comes second. The
    // stored skill counts from 0: 4 is written as "5".
    GameRecord hard = game(2, 9, 15, 65, {"that", "chat"});
    hard.skill = 4;
    hard.wordoption = 1;
    hard.errors = 2;
    hard.pauses = 3;
    GameRecord unfinished = game(1, 8, 0, 0, {"caf\xE9"});  // a Windows-1252 word
    // A finish that is not a number gives an empty cell for the finish, while the rest of the row
    // is still written.
    unfinished.finished = std::nan("");
    const std::vector<Player> trekkan = {
        {"=1+1", "12", {hard, game(1, 10, 0, 30)}},  // recorded after a game that started later
        {"Say \"hi\"", "3", {game(4, 14, 30, 10, {"shin"})}},
        {"@x", "x7", {unfinished}},                           // no whole number: sorts as 0
        {"-a", "99999999999999999999", {game(5, 7, 5, 20)}},  // too large: 0 too, after "@x"
        {"Nobody", "1", {}},
    };
    // The pairs follow the order oo, ee, ea, oi, ou, oa, ai, and only a 1 is written out: Zoë's
    // flags give "oo ee ai", while Cara's 2 in the place of ou is left out and her 1 gives "oa".
    const std::vector<Player> dabbit = {
        {"Zoë", "2", {game(6, 11, 0, 90, {"food", "feel"}, {1, 1, 0, 0, 0, 0, 1})}},
        {"Cara", "1", {game(7, 9, 0, 273, {"loud"}, {0, 0, 0, 0, 2, 1, 0})}},
    };
    EXPECT_EQ(
        bothWays(trekkan, dabbit),
        kHeader +
            "\"Trekkan\",\"'@x\",\"x7\",\"2026-03-01T08:00:00\",\"\",\"1\",\"0\",\"café\",\"0\","
            "\"0\",\"\",\"\"\r\n"
            "\"Trekkan\",\"'-a\",\"99999999999999999999\",\"2026-03-05T07:05:00\","
            "\"2026-03-05T07:05:20\",\"1\",\"0\",\"\",\"0\",\"0\",\"\",\"\"\r\n"
            "\"Trekkan\",\"Say \"\"hi\"\"\",\"3\",\"2026-03-04T14:30:00\",\"2026-03-04T14:30:10\","
            "\"1\",\"0\",\"shin\",\"0\",\"0\",\"\",\"\"\r\n"
            "\"Trekkan\",\"'=1+1\",\"12\",\"2026-03-01T10:00:00\",\"2026-03-01T10:00:30\",\"1\","
            "\"0\",\"\",\"0\",\"0\",\"\",\"\"\r\n"
            "\"Trekkan\",\"'=1+1\",\"12\",\"2026-03-02T09:15:00\",\"2026-03-02T09:16:05\",\"5\","
            "\"1\",\"that chat\",\"2\",\"3\",\"\",\"\"\r\n"
            "\"Dabbit\",\"Cara\",\"1\",\"2026-03-07T09:00:00\",\"2026-03-07T09:04:33\",\"1\",\"0\","
            "\"loud\",\"0\",\"0\",\"oa\",\"\"\r\n"
            "\"Dabbit\",\"Zoë\",\"2\",\"2026-03-06T11:00:00\",\"2026-03-06T11:01:30\",\"1\",\"0\","
            "\"food feel\",\"0\",\"0\",\"oo ee ai\",\"\"\r\n");
    EXPECT_EQ(bothWays({}, {}), kHeader);
}

// Players sort by their number as the desktop has always read it, QString::toLongLong: anything
// that is not a whole number of 64 bits counts as 0, and equal numbers keep the roster's order.
TEST(ClassCsv, SortsPlayersByNumberAsQtReadsIt) {
    // The cases cover signs, blanks around and inside the digits, both ends of the 64-bit range
    // and one step past each, and digits that are not ASCII. The text with a NUL needs its length
    // spelled out, or it would end after the 2. The no-break space is a literal of its own because
    // its hex escape would otherwise take in the 6.
    const std::vector<std::string> numbers = {"12",
                                              " 3",
                                              "+4",
                                              "-1",
                                              "x7",
                                              "007",
                                              "\t5\r",
                                              "9223372036854775807",
                                              "9223372036854775808",
                                              "-9223372036854775808",
                                              "-9223372036854775809",
                                              "1e3",
                                              "1 2",
                                              "",
                                              "+",
                                              "-",
                                              "0x10",
                                              std::string("2\0x", 3),
                                              "\xC2\xA0"
                                              "6",
                                              "8\v",
                                              "\xEF\xBC\x91",
                                              "-0"};
    std::vector<Player> players;
    // The position in the list becomes the name, so a row out of place can be traced to its
    // number. One game each gives one row per player.
    for (size_t i = 0; i < numbers.size(); ++i)
        players.push_back({"p" + std::to_string(i), numbers[i], {game(1, 9, 0, 10)}});

    std::vector<size_t> expected(numbers.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    // Qt itself supplies the expected order, so no value is worked out by hand here. The sort has
    // to be stable: the many texts that read as 0 must stay in list order.
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
        return QString::fromStdString(numbers[a]).toLongLong() <
               QString::fromStdString(numbers[b]).toLongLong();
    });
    std::string rows = kHeader;
    for (size_t i : expected) {
        // QByteArray keeps an embedded NUL, so the number reaches the expected row with its full
        // length. The check for an empty number further down is needed before front(), which
        // requires at least one byte.
        QByteArray number = QByteArray::fromStdString(numbers[i]);
        number.replace('"', "\"\"");
        // A number that begins like a formula is kept from being one, as every cell of text is.
        if (!number.isEmpty() && QByteArray("=+-@\t\r").contains(number.front()))
            number.prepend('\'');
        rows += "\"Trekkan\",\"p" + std::to_string(i) + "\",\"" + number.toStdString() +
                "\",\"2026-03-01T09:00:00\",\"2026-03-01T09:00:10\",\"1\",\"0\",\"\",\"0\",\"0\","
                "\"\",\"\"\r\n";
    }
    // Only classCsv is called here, with no Dabbit players, so the expected text is the header and
    // the Trekkan rows.
    EXPECT_EQ(report::classCsv(csvPlayers(players), {}), rows);
}
