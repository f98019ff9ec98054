#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "ShellTestSupport.h"
#include "runtime/Files.h"
#include "runtime/OleDate.h"
#include "runtime/RandomNumbers.h"
#include "runtime/Text.h"

using namespace lexova;
using namespace lexova::testsupport;

TEST(TextHelpers, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"3", 3}, {"  12abc", 12}, {"-4", -4},  {"2.5", 2.5}, {"abc", 0},
                 {"", 0},  {"Player ?", 0}, {"+7 9", 7}, {".5", 0.5},  {"-", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(TextHelpers, PositionsCountFromOne) {
    EXPECT_EQ(rt::InStr(QStringLiteral("thatchip"), QStringLiteral("chip")), 5);
    EXPECT_EQ(rt::InStr(QStringLiteral("thatchip"), QStringLiteral("ship")), 0);
    EXPECT_EQ(rt::Mid(QStringLiteral("EasyHard"), 5, 4), QStringLiteral("Hard"));
    EXPECT_EQ(rt::Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(rt::Right(QStringLiteral("abc"), 8), QStringLiteral("abc"));
}

TEST(TextHelpers, DecodesUtf8AndFallsBackToWindows1252) {
    EXPECT_EQ(rt::decodeText(QByteArray("Zo\xc3\xab")), QStringLiteral("Zo\u00eb"));
    EXPECT_EQ(rt::decodeText(QByteArray("Zo\xeb")), QStringLiteral("Zo\u00eb"));
    EXPECT_EQ(rt::decodeText(QByteArray("\x80uro \x93q\x94")),
              QStringLiteral("\u20acuro \u201cq\u201d"));
}

TEST(RandomNumbers, StayInTheUnitInterval) {
    rt::Randomize();
    for (int i = 0; i < 1000; ++i) {
        const double r = rt::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    EXPECT_EQ(rt::Int(-0.5), -1);
    EXPECT_EQ(rt::Int(3.99), 3);
}

TEST(OleDates, CountDaysFromTheEndOf1899) {
    EXPECT_DOUBLE_EQ(rt::toOleDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(rt::toOleDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    const double d = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));
    EXPECT_EQ(rt::fromOleDate(d), QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));
    const double later = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 9, 5)));
    EXPECT_EQ(rt::secondsBetween(d, later), 125);
    const double nextDay = rt::toOleDate(QDateTime(QDate(1998, 5, 5), QTime(0, 0, 1)));
    EXPECT_EQ(rt::secondsBetween(d, nextDay), 8 * 3600 + 53 * 60 + 1);
}

TEST(OleDates, FormatTheTwoReportPatterns) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QDateTime when;
        const QLocale& locale;
        const char* trekkan;
        const char* dabbit;
    } cases[] = {
        {QDateTime(QDate(1998, 5, 4), QTime(15, 7)), english, " 3:07 pm Monday 4-May-98",
         " 15:07 4-05-98"},
        {QDateTime(QDate(2007, 12, 25), QTime(0, 5)), english, " 12:05 am Tuesday 25-December-07",
         " 0:05 25-12-07"},
        {QDateTime(QDate(2024, 3, 9), QTime(12, 0)), english, " 12:00 pm Saturday 9-March-24",
         " 12:00 9-03-24"},
        {QDateTime(QDate(1998, 5, 4), QTime(9, 30)), german, " 9:30 am Montag 4-Mai-98",
         " 9:30 4-05-98"},
    };
    for (const auto& c : cases) {
        const double d = rt::toOleDate(c.when);
        EXPECT_EQ(rt::formatTrekkanStart(d, c.locale), QString::fromUtf8(c.trekkan));
        EXPECT_EQ(rt::formatDabbitStart(d, c.locale), QString::fromUtf8(c.dabbit));
    }
}

TEST(Files, ExistenceTakesTheNameLiterally) {
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/12"), "x");
    const struct {
        const char* name;
        bool exists;
    } cases[] = {{"/pupils/12", true},    {"/pupils/1*", false}, {"/pupils/1?", false},
                 {"/pupils/[1]2", false}, {"/pupils", false},    {"/pupils/12/x", false},
                 {"/nothing/12", false}};
    for (const auto& c : cases) {
        const rt::FileProbe probe = rt::probeFile(p.path(QString::fromUtf8(c.name)));
        EXPECT_EQ(probe.exists, c.exists) << c.name;
        EXPECT_FALSE(probe.error.failed()) << c.name;
    }
    EXPECT_TRUE(rt::probeFile(p.path("/") + QString(5000, u'a')).error.failed());
}

TEST(Files, TextLinesEndWithCrLf) {
    ProgramDirFixture p;
    const QString f = p.path("/lines.txt");
    ASSERT_FALSE(
        rt::writeLines(f, {QStringLiteral("one"), QString(), QStringLiteral("Zo\u00eb")}).failed());
    EXPECT_EQ(fileBytes(f), QByteArray("one\r\n\r\nZo\xc3\xab\r\n"));
    writeBytes(f, "a\r\nb\nc\rd");
    rt::FileError error;
    const auto lines = rt::readLines(f, error);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<QString>{"a", "b", "c", "d"}));
    EXPECT_FALSE(rt::readLines(p.path("/absent"), error).has_value());
    EXPECT_TRUE(error.failed());
}

TEST(Files, RecordsAreAddressedByNumber) {
    ProgramDirFixture p;
    rt::RecordFile file;
    ASSERT_FALSE(file.open(p.path("/rec"), 4, rt::RecordFile::Mode::ReadWriteCreate).failed());
    ASSERT_FALSE(file.write(3, "cccc").failed());
    ASSERT_FALSE(file.write(1, "aaaa").failed());
    EXPECT_EQ(file.recordCount(), 3);
    QByteArray out;
    rt::FileError error;
    ASSERT_TRUE(file.read(3, out, error));
    EXPECT_EQ(out, QByteArray("cccc"));
    EXPECT_FALSE(file.read(4, out, error));
    file.close();
    EXPECT_EQ(fileBytes(p.path("/rec")), QByteArray("aaaa\0\0\0\0cccc", 12));
}
