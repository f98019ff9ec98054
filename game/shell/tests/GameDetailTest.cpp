// The detail file beside a progress file: its lines' exact bytes, reading them back, skipping
// what is damaged, pairing a line with its game, and appending on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "play/ChoiceLog.h"
#include "records/DetailFile.h"
#include "records/GameDetail.h"
#include "runtime/OleCalendar.h"

using namespace lexova;
using namespace lexova::records;

namespace {
GameDetail wonGame() {
    GameDetail d;
    d.game = 7;
    d.started = "2026-12-18 09:05:31";
    d.end = GameEnd::Won;
    d.offered = {"that", "chip", "shut", "whip"};
    d.choices = {{0, "th", true, 32},
                 {1, "sh", false, 20},
                 {1, "ch", true, 51},
                 {2, "sh", true, 7},
                 {3, "wh", true, 130}};
    return d;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}
}  // namespace

TEST(GameDetail, ALineIsSevenTabbedFieldsEndedByCrLf) {
    EXPECT_EQ(detailLine(wonGame()),
              "lexova-game\t1\t7\t2026-12-18 09:05:31\twon\tthat chip shut whip\t"
              "0 th + 3.2,1 sh - 2.0,1 ch + 5.1,2 sh + 0.7,3 wh + 13.0\r\n");
    GameDetail stopped;
    stopped.game = 1;
    stopped.started = "2026-01-05 10:00:00";
    stopped.offered = {"boot", "feel", "peal", "coin"};
    stopped.choices = {{-1, "oa", false, 9}};
    EXPECT_EQ(
        detailLine(stopped),
        "lexova-game\t1\t1\t2026-01-05 10:00:00\tstopped\tboot feel peal coin\t-1 oa - 0.9\r\n");
    stopped.choices.clear();
    stopped.end = GameEnd::Lost;
    EXPECT_EQ(detailLine(stopped),
              "lexova-game\t1\t1\t2026-01-05 10:00:00\tlost\tboot feel peal coin\t\r\n");
    EXPECT_EQ(startText(plain::oleDate({2026, 12, 18, 9, 5, 31, 0})), "2026-12-18 09:05:31");
}

TEST(GameDetail, ReadsBackWhatItWroteAndSkipsDamagedLines) {
    GameDetail lost = wonGame();
    lost.game = 8;
    lost.end = GameEnd::Lost;
    lost.choices.clear();
    const std::string good = detailLine(wonGame()) + detailLine(lost);
    const std::string damaged[] = {
        "lexova-game\t2\t9\t2026-12-18 09:05:31\twon\tthat chip shut whip\t\r\n",  // a new version
        "lexova-game\t1\t9\t2026-12-18 09:05:31\tdrawn\tthat chip shut whip\t\r\n",
        "lexova-game\t1\t0\t2026-12-18 09:05:31\twon\tthat chip shut whip\t\r\n",
        "lexova-game\t1\t9\t2026-12-18 09:05:31\twon\tthat chip shut\t\r\n",
        "lexova-game\t1\t9\t2026-12-18 09:05:31\twon\tthat chip shut whip\t4 th + 1.0\r\n",
        "lexova-game\t1\t9\t2026-12-18 09:05:31\twon\tthat chip shut whip\t0 th ? 1.0\r\n",
        "lexova-game\t1\t9\t2026-12-18 09:05:31\twon\tthat chip shut whip\t0 th + 1.25\r\n",
        "lexova-game\t1\t9\t2026-12-18 09:05:31\twon\tthat chip SHUT whip\t\r\n",
        "\x01garbage\r\n",
        "\r\n",
    };
    for (const std::string& bad : damaged) {
        const DetailContents read = parseDetails(detailLine(wonGame()) + bad + detailLine(lost));
        ASSERT_EQ(read.games.size(), 2u) << bad;
        EXPECT_EQ(read.damagedLines, std::vector<int>{2}) << bad;
        EXPECT_EQ(detailLine(read.games[0]), detailLine(wonGame()));
        EXPECT_EQ(detailLine(read.games[1]), detailLine(lost));
    }
    EXPECT_TRUE(parseDetails(good).damagedLines.empty());
    // A crash in the middle of an append leaves part of a line: skipped, the rest kept.
    const DetailContents cut = parseDetails(good.substr(0, good.size() - 9));
    EXPECT_EQ(cut.games.size(), 1u);
    EXPECT_EQ(cut.damagedLines, std::vector<int>{2});
}

TEST(GameDetail, IsPairedWithItsGameByPlaceAndStart) {
    const double started = plain::oleDate({2026, 12, 18, 9, 5, 31, 0});
    const DetailContents read = parseDetails(detailLine(wonGame()));
    EXPECT_NE(detailOf(read, 7, started), nullptr);
    EXPECT_EQ(detailOf(read, 6, started), nullptr);                // another game's place
    EXPECT_EQ(detailOf(read, 7, started + 1.0 / 86400), nullptr);  // another start
}

TEST(DetailFile, AppendsWholeLinesEvenAfterACrashCutOneShort) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("trk3.games");
    EXPECT_FALSE(readDetails(path).exists);
    EXPECT_TRUE(readDetails(path).contents.games.empty());

    ASSERT_FALSE(appendDetail(path, wonGame()).failed());
    EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(detailLine(wonGame())));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("lexova-game\t1\t8\t2026-12");  // a crash mid-append
    }
    GameDetail next = wonGame();
    next.game = 9;
    ASSERT_FALSE(appendDetail(path, next).failed());
    const DetailRead read = readDetails(path);
    ASSERT_EQ(read.contents.games.size(), 2u);
    EXPECT_EQ(read.contents.games[1].game, 9);
    EXPECT_EQ(read.contents.damagedLines, std::vector<int>{2});

    // A folder in the file's place: a clear error, nothing written.
    const QString folder = dir.filePath("trk4.games");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(appendDetail(folder, wonGame()).failed());
}

// How each of endofgame's reasons ends the detail: both games' lost games are lost.
TEST(ChoiceLog, EachReasonOfAnEndIsItsResult) {
    const ChoiceLog log([] { return 0.0; });
    const struct {
        short reas;
        GameEnd end;
    } cases[] = {{0, GameEnd::Won}, {1, GameEnd::Lost}, {2, GameEnd::Stopped}, {3, GameEnd::Lost}};
    for (const auto& c : cases) EXPECT_EQ(log.detail(c.reas, 0).end, c.end) << c.reas;
}

TEST(ChoiceLog, AnswerTimesLeaveOutThePausesAndRefusalsCountAsErrors) {
    double now = 1000;
    ChoiceLog log([&] { return now; });
    log.choose(0, "th", false);  // left over from another game
    log.begin();
    EXPECT_EQ(log.errcount(), 0);
    EXPECT_TRUE(log.choices().empty());
    now = 1002;
    log.ask();
    now = 1005;
    log.pause();
    now = 1300;   // a long pause
    log.pause();  // a second press changes nothing
    log.resume();
    now = 1301.26;
    log.choose(1, "sh", false);
    now = 1302;
    log.choose(1, "ch", true);
    ASSERT_EQ(log.choices().size(), 2u);
    EXPECT_EQ(log.choices()[0].tenths, 43);  // 3 s before the pause and 1.26 after
    EXPECT_EQ(log.choices()[1].tenths, 50);
    EXPECT_EQ(log.errcount(), 1);
    // A clock set back gives no negative time.
    now = 900;
    log.choose(2, "wh", true);
    EXPECT_EQ(log.choices()[2].tenths, 0);
}
