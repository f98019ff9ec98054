/*
 * Builds a temporary player folder for both games and holds the CSV it must export. The
 * constructor makes the directories, then for each game writes the names file and appends the
 * games one by one, and last damages the Dabbit files by hand. The steps are joined by &&, so the
 * first failure skips the rest and leaves ok_ false. Games and expected rows are two separate
 * lists: a change to one needs the matching change in the other.
 */
#include "ClassFixture.h"

#include <QDir>
#include <QFile>
#include <vector>

#include "play/GameConfig.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"
#include "runtime/OleDate.h"

namespace lexova::classview::fixtures {

namespace {
// A time in March 2026 as an OLE date, whose unit is the day.
double at(int day, int hour, int minute, int second) {
    return rt::toOleDate(QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)));
}

// The number selects the progress file and seconds gives the length. The fields with defaults come
// last, so a list entry can stop after its words; values after them fill errors, pauses,
// wordoption and pairs in that order.
struct Game {
    int number;
    double started;
    int seconds;
    // Counted from 0, while the CSV counts from 1: a 4 here is "5" in the expected row.
    int16_t skill;
    std::vector<std::string> words;
    int16_t errors = 0;
    int16_t pauses = 0;
    int16_t wordoption = 0;
    std::array<int16_t, 7> pairs{};
};

bool writeRoster(const QString& root, const GameConfig& game, const std::vector<QString>& entries) {
    const QString names = root + QString::fromStdString(game.namesFile);
    const roster::RosterChange change = roster::changeNamesFile(
        names, names + QStringLiteral(".lock"), {}, [&](std::vector<QString>& e) {
            // Replaces the whole list instead of adding to it, so the names file holds just these
            // entries in this order.
            e = entries;
            return true;
        });
    return change.outcome == roster::ChangeOutcome::Saved;
}

// Records are appended in list order, which becomes the order in the file. The children's files
// are told apart by the number after the prefix: Ann's 10 gives a file ending in trk/pupils/trk10.
// The first record that is not saved ends the work.
bool writeGames(const QString& root, const GameConfig& game, const std::vector<Game>& games) {
    for (const Game& g : games) {
        GameRecord r;
        r.started = g.started;
        r.finished = g.started + g.seconds / 86400.0;
        r.skill = g.skill;
        for (size_t i = 0; i < g.words.size(); ++i) r.setWord(int(i), g.words[i]);
        r.errors = g.errors;
        r.pauses = g.pauses;
        r.wordoption = g.wordoption;
        r.pairs = g.pairs;
        const QString file =
            root + QString::fromStdString(game.pupilPrefix) + QString::number(g.number);
        if (records::appendProgress(file, game.reclen, r).status != records::AppendStatus::Saved)
            return false;
    }
    return true;
}

bool appendBytes(const QString& file, const QByteArray& bytes) {
    // Opened without the text flag, so CR LF and NUL bytes reach the file unchanged.
    QFile f(file);
    return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
}

bool cutBytes(const QString& file, qint64 bytes) {
    // The file must hold at least this many bytes, or the new size would be negative.
    return QFile::resize(file, QFile(file).size() - bytes);
}
}  // namespace

ClassFolder::ClassFolder() {
    const QString root = dir_.path();
    const GameConfig trk = GameConfig::trekkan();
    const GameConfig dab = GameConfig::dabbit();
    // If a directory cannot be made, ok_ keeps its initial false.
    if (!QDir().mkpath(root + "/trk/pupils") || !QDir().mkpath(root + "/pupils")) return;

    // Trekkan: numbers out of order, a player without games.
    ok_ = writeRoster(root, trk,
                      {roster::makeEntry("Ann", "10"), roster::makeEntry("Smith, \"Bo\"", "2"),
                       roster::makeEntry("=SUM(A1)", "3"), roster::makeEntry("Nobody", "4")}) &&
          writeGames(root, trk,
                     {
                         // Won at skill 1; recorded after a game that started earlier.
                         {10, at(2, 9, 15, 0), 65, 0, {"that", "chat", "what", "thin"}, 1},
                         // Lost at skill 5: 130 seconds, more than two limits of 64.
                         {10, at(1, 10, 0, 0), 130, 4, {"shin"}, 2, 1, 1},
                         // Stopped at once.
                         {2, at(3, 14, 30, 5), 10, 2, {}},
                         // Two games started in the same second keep their file order.
                         {3, at(4, 8, 0, 0), 20, 1, {"whip"}},
                         {3, at(4, 8, 0, 0), 30, 1, {"chin"}},
                     });

    // Dabbit: a player whose file ends in part of a game, an entry without a number, and a names
    // file with a line that is not text.
    std::array<int16_t, 7> fourPairs{1, 1, 1, 1, 0, 0, 0};
    // In the order oo, ee, ea, oi, ou, oa, ai these flags are written as "ou oa ai", and those of
    // fourPairs as "oo ee ea oi".
    std::array<int16_t, 7> lastPairs{0, 0, 0, 0, 1, 1, 1};
    // The damage has to come last: the cut needs Dan's three games in place, and the broken line
    // has to follow writeRoster, which sets the whole list of entries. The 25 bytes are less than
    // one record, so only the third game is lost. The explicit length 4 keeps the NUL after Eve,
    // where the literal alone would end.
    ok_ = ok_ &&
          writeRoster(root, dab,
                      {roster::makeEntry("Cara", "1"), roster::makeEntry("Dan", "2"),
                       roster::makeEntry("Kim", "x7")}) &&
          writeGames(
              root, dab,
              {
                  {1, at(5, 11, 0, 0), 90, 3, {"food", "feel", "peal", "coil"}, 0, 0, 0, fourPairs},
                  // Time up at skill 1: 273 seconds.
                  {2, at(6, 9, 0, 0), 273, 0, {"loud", "boat"}, 3, 0, 0, lastPairs},
                  {2, at(6, 10, 0, 0), 40, 0, {"rain"}, 0, 0, 0, lastPairs},
                  {2, at(6, 11, 0, 0), 50, 0, {"soap"}, 0, 0, 0, lastPairs},
              }) &&
          cutBytes(root + QString::fromStdString(dab.pupilPrefix) + "2", 25) &&
          appendBytes(root + QString::fromStdString(dab.namesFile),
                      QByteArray("Eve\0", 4) + QByteArray(72, ' ') + "9\r\n");
}

// Children stand by number, so Ann with 10 follows 2 and 3 although the names file lists her
// first, and her games stand by start. The two games of number 3 start in the same second and keep
// file order, whip before chin. Nobody and Kim have no games, Dan's cut game is gone and Eve's
// line is no player, so none of these has a row. The result is empty throughout because the folder
// has no detail files.
QByteArray expectedCsv() {
    return QByteArray(
        "\xEF\xBB\xBF"
        "\"game\",\"player\",\"number\",\"started\",\"finished\",\"skill\",\"word_option\","
        "\"words\",\"errors\",\"pauses\",\"pairs\",\"result\"\r\n"
        "\"Trekkan\",\"Smith, \"\"Bo\"\"\",\"2\",\"2026-03-03T14:30:05\",\"2026-03-03T14:30:15\","
        "\"3\",\"0\",\"\",\"0\",\"0\",\"\",\"\"\r\n"
        "\"Trekkan\",\"'=SUM(A1)\",\"3\",\"2026-03-04T08:00:00\",\"2026-03-04T08:00:20\",\"2\","
        "\"0\",\"whip\",\"0\",\"0\",\"\",\"\"\r\n"
        "\"Trekkan\",\"'=SUM(A1)\",\"3\",\"2026-03-04T08:00:00\",\"2026-03-04T08:00:30\",\"2\","
        "\"0\",\"chin\",\"0\",\"0\",\"\",\"\"\r\n"
        "\"Trekkan\",\"Ann\",\"10\",\"2026-03-01T10:00:00\",\"2026-03-01T10:02:10\",\"5\",\"1\","
        "\"shin\",\"2\",\"1\",\"\",\"\"\r\n"
        "\"Trekkan\",\"Ann\",\"10\",\"2026-03-02T09:15:00\",\"2026-03-02T09:16:05\",\"1\",\"0\","
        "\"that chat what thin\",\"1\",\"0\",\"\",\"\"\r\n"
        "\"Dabbit\",\"Cara\",\"1\",\"2026-03-05T11:00:00\",\"2026-03-05T11:01:30\",\"4\",\"0\","
        "\"food feel peal coil\",\"0\",\"0\",\"oo ee ea oi\",\"\"\r\n"
        "\"Dabbit\",\"Dan\",\"2\",\"2026-03-06T09:00:00\",\"2026-03-06T09:04:33\",\"1\",\"0\","
        "\"loud boat\",\"3\",\"0\",\"ou oa ai\",\"\"\r\n"
        "\"Dabbit\",\"Dan\",\"2\",\"2026-03-06T10:00:00\",\"2026-03-06T10:00:40\",\"1\",\"0\","
        "\"rain\",\"0\",\"0\",\"ou oa ai\",\"\"\r\n");
}

}  // namespace lexova::classview::fixtures
