// Damaged names files and progress files, met by the whole program: each game window is opened
// from the menu over a damaged file, the roster and the report are read, a game is played and a
// player added. Nothing crashes, every message is answered, and the good entries survive both
// the reading and the writing that follows it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <limits>

#include "GameFiles.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "roster/Roster.h"

namespace lexova::programtest {
namespace {

QByteArray line(const QString& name, const QString& number) {
    return roster::makeEntry(name, number).toUtf8() + "\r\n";
}

std::vector<QString> items(const QComboBox* combo) {
    std::vector<QString> out;
    for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i));
    return out;
}

TEST(DamagedNamesFiles, TheGoodEntriesAreReadAndKept) {
    const QString ann = roster::makeEntry(QStringLiteral("Ann"), QStringLiteral("1"));
    const QString bob = roster::makeEntry(QStringLiteral("Bob"), QStringLiteral("2"));
    const QString cyd = roster::makeEntry(QStringLiteral("Cyd"), QStringLiteral("5"));
    const struct {
        const char* damage;
        QByteArray bytes;  // empty with `directory`: the names file is a folder
        bool directory;
        std::vector<QString> good;  // entries that must be listed and written back
        bool readOnly;  // the file cannot be read as text: it is kept untouched and never written
    } cases[] = {
        {"cut off inside the last entry",
         "3\r\n" + line("Ann", "1") + line("Bob", "2") + "Cyd   ",
         false,
         {ann, bob},
         false},
        {"cut off inside the count line", "1", false, {}, false},
        {"a count beyond the entries",
         "9\r\n" + line("Ann", "1") + line("Bob", "2"),
         false,
         {ann, bob},
         false},
        {"a count short of the entries",
         "1\r\n" + line("Ann", "1") + line("Bob", "2") + line("Cyd", "5"),
         false,
         {ann, bob, cyd},
         false},
        {"a count that is not a number",
         "lots\r\n" + line("Ann", "1") + line("Bob", "2"),
         false,
         {ann, bob},
         false},
        {"no count line", line("Ann", "1") + line("Bob", "2"), false, {ann, bob}, false},
        {"stray bytes for an entry",
         "3\r\n" + line("Ann", "1") + QByteArray("\xff\xfe\x01\x7f\x80 junk \x9e") + "\r\n" +
             line("Bob", "2"),
         false,
         {ann, bob},
         false},
        {"bytes that are no text for an entry",
         "3\r\n" + line("Ann", "1") + QByteArray("\x00\xff\xfe\x01\x7f\x80 junk \x9d", 14) +
             "\r\n" + line("Bob", "2"),
         false,
         {ann, bob},
         true},
        {"a huge count",
         "4294967296\r\n" + line("Ann", "1") + line("Bob", "2"),
         false,
         {ann, bob},
         false},
        {"lone line feeds and no last line end",
         "2\n" + line("Ann", "1").chopped(2) + "\n" + line("Bob", "2").chopped(2),
         false,
         {ann, bob},
         false},
        {"an empty file", "", false, {}, false},
        {"a folder in its place", "", true, {}, true},
    };
    for (const GameFiles& game : kGameFiles) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(game.names) + ": " + c.damage);
            ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
            ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
            const QString names = program.path(QLatin1String(game.names));
            if (c.directory)
                ASSERT_TRUE(QDir().mkpath(names));
            else
                ASSERT_TRUE(writeBytes(names, c.bytes));
            ModalAnswers answers;
            GameWindow* w = program.open(game.menuIndex);
            ASSERT_NE(w, nullptr);
            std::vector<QString> listed = items(w->players().Combo1());
            for (const QString& entry : c.good)
                EXPECT_NE(std::find(listed.begin(), listed.end(), entry), listed.end())
                    << entry.trimmed().toStdString() << " is listed";
            if (c.readOnly) {
                ASSERT_EQ(answers.seen.size(), 1u);
                EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("could not be read")));
            }

            // A game of the first player is recorded in that player's file.
            w->players().Combo1()->setCurrentIndex(0);
            const QString first = roster::numberPart(w->players().Combo1()->currentText());
            pressPlayBar(*w, 0);
            pressPlayBar(*w, 2);
            if (roster::isPlayerNumber(first)) {
                EXPECT_EQ(fileSize(program.path(QLatin1String(game.prefix) + first)),
                          2 * game.reclen);
            }

            // Adding a player writes the roster back with every good entry in it, and the new
            // player's number is none of theirs; a file that cannot be read is never written.
            addPlayer(*w, QStringLiteral("Newt"));
            if (c.readOnly) {
                ASSERT_FALSE(answers.seen.empty());
                EXPECT_TRUE(answers.seen.back().text.startsWith(
                    QStringLiteral("The player list cannot be changed")));
                if (c.directory)
                    EXPECT_TRUE(QFileInfo(names).isDir());
                else
                    EXPECT_EQ(fileBytes(names), c.bytes);
                continue;
            }
            const QStringList written =
                QString::fromUtf8(fileBytes(names)).split(QStringLiteral("\r\n"));
            for (const QString& entry : c.good)
                EXPECT_TRUE(written.contains(entry)) << entry.trimmed().toStdString() << " kept";
            const QString newt =
                w->players().Combo1()->itemText(w->players().Combo1()->count() - 1);
            EXPECT_EQ(roster::namePart(newt), QStringLiteral("Newt"));
            for (const QString& entry : c.good)
                EXPECT_NE(roster::numberPart(newt), roster::numberPart(entry));
        }
    }
}

// A game record whose every field is nonsense, as garbage bytes in the file make it: words of
// stray bytes, negative counts, and an end time before any date a clock can show.
QByteArray garbageRecord(int reclen) {
    QByteArray bytes(reclen, '\xff');
    const double started = 45000.25;
    const double finished = -1e300;
    std::memcpy(bytes.data(), &started, sizeof started);
    std::memcpy(bytes.data() + 34, &finished, sizeof finished);
    bytes[12] = '\0';
    bytes[13] = '\x80';
    return bytes;
}

QByteArray headerOf(int reclen, int16_t gamecount) {
    QByteArray bytes(reclen, '\0');
    bytes[42] = static_cast<char>(gamecount & 0xff);
    bytes[43] = static_cast<char>((gamecount >> 8) & 0xff);
    return bytes;
}

TEST(DamagedProgressFiles, TheGoodGamesAreReportedAndKept) {
    for (const GameFiles& game : kGameFiles) {
        // Two good games, as the program itself wrote them.
        QByteArray good;
        {
            ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
            ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
            GameWindow* w = program.open(game.menuIndex);
            ASSERT_NE(w, nullptr);
            for (int skill : {1, 3}) {
                QTest::mouseClick(w->options().opt(skill), Qt::LeftButton);
                pressPlayBar(*w, 0);
                pressPlayBar(*w, 2);
            }
            good = fileBytes(program.path(QLatin1String(game.prefix) + QStringLiteral("1")))
                       .mid(game.reclen);
            ASSERT_EQ(good.size(), 2 * game.reclen);
        }
        const int r = game.reclen;
        const struct {
            const char* damage;
            QByteArray bytes;
            bool directory;
            bool holdsGood;  // both good games are in the file and must stay there
            int gamesAfter;  // game records after the next game is added
        } cases[] = {
            {"cut off inside a third game", headerOf(r, 3) + good + QByteArray(r / 2, 'x'), false,
             true, 3},
            {"cut off inside the header", headerOf(r, 2).left(r - 5), false, false, 1},
            {"a count beyond the games", headerOf(r, 9) + good, false, true, 3},
            {"the largest count", headerOf(r, 32767) + good, false, true, 3},
            {"a negative count", headerOf(r, -5) + good, false, true, 3},
            {"a garbage game between good ones",
             headerOf(r, 3) + good.left(r) + garbageRecord(r) + good.mid(r), false, true, 4},
            {"an empty file", QByteArray(), false, false, 1},
            {"a folder in its place", QByteArray(), true, false, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(game.prefix) + ": " + c.damage);
            ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
            ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
            const QString file = program.path(QLatin1String(game.prefix) + QStringLiteral("1"));
            rt::writeLines(program.path(QLatin1String(game.names)),
                           roster::namesFileLines(
                               {roster::makeEntry(QStringLiteral("Ann"), QStringLiteral("1"))}));
            if (c.directory)
                ASSERT_TRUE(QDir().mkpath(file));
            else
                ASSERT_TRUE(writeBytes(file, c.bytes));

            ModalAnswers answers;
            GameWindow* w = program.open(game.menuIndex);
            ASSERT_NE(w, nullptr);
            const std::vector<GameRecord> goodGames = [&] {
                std::vector<GameRecord> games;
                for (int i = 0; i < 2; ++i)
                    games.push_back(GameRecord::decode(
                        reinterpret_cast<const uint8_t*>(good.constData()) + i * r, r));
                return games;
            }();
            QTest::mouseClick(w->options().repcom(), Qt::LeftButton);
            ASSERT_FALSE(answers.seen.empty());
            if (c.holdsGood) {
                for (const GameRecord& g : goodGames)
                    EXPECT_TRUE(answers.seen.back().text.contains(gameLineStart(game.kind, g)))
                        << answers.seen.back().text.toStdString();
            }

            // The next game goes behind the games there; the good ones stay byte for byte.
            answers.seen.clear();
            pressPlayBar(*w, 0);
            pressPlayBar(*w, 2);
            if (c.directory) {
                ASSERT_EQ(answers.seen.size(), 1u);
                EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("could not be saved")));
                continue;
            }
            EXPECT_TRUE(answers.seen.empty());
            const QByteArray after = fileBytes(file);
            EXPECT_EQ(after.size(), (c.gamesAfter + 1) * r);
            if (c.holdsGood) {
                EXPECT_EQ(after.mid(r, r), good.left(r));
                EXPECT_EQ(after.mid((c.gamesAfter - 1) * r, r), good.mid(r));
            }
            const std::vector<GameRecord> games = gamesIn(file, r);
            ASSERT_FALSE(games.empty());
            EXPECT_EQ(games.back().skill, 0) << "the new game is the last record";
        }
    }
}

}  // namespace
}  // namespace lexova::programtest
