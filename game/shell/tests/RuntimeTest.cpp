/*
 * Checks the helpers beneath the game: text functions that count from one, decoding of names, OLE
 * dates, file and record access, and locks between processes. The text and date tests are tables
 * of inputs and results. The file tests work in a temporary program folder and compare exact
 * bytes, modes and errors. The small helpers in the middle read modes, set the umask for a while,
 * and ask from a second process who holds a lock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLocale>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "runtime/FileLock.h"
#include "runtime/Files.h"
#include "runtime/OleDate.h"
#include "runtime/Text.h"

using namespace lexova;
using namespace lexova::testsupport;

TEST(TextHelpers, ValReadsTheLeadingNumber) {
    // Leading spaces are skipped and reading stops at the first character that cannot belong to
    // the number, so "+7 9" gives 7. Text without a number gives 0, not an error, and "Player ?"
    // is such a text.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"3", 3}, {"  12abc", 12}, {"-4", -4},  {"2.5", 2.5}, {"abc", 0},
                 {"", 0},  {"Player ?", 0}, {"+7 9", 7}, {".5", 0.5},  {"-", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rt::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(TextHelpers, PositionsCountFromOne) {
    // InStr returns 0 for text that is not found, which cannot be confused with a match at the
    // start, since that is 1. Trim removes spaces only: the tab in the fourth check stays and
    // protects the space before it.
    EXPECT_EQ(rt::InStr(QStringLiteral("thatchip"), QStringLiteral("chip")), 5);
    EXPECT_EQ(rt::InStr(QStringLiteral("thatchip"), QStringLiteral("ship")), 0);
    EXPECT_EQ(rt::Mid(QStringLiteral("EasyHard"), 5, 4), QStringLiteral("Hard"));
    EXPECT_EQ(rt::Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(rt::Right(QStringLiteral("abc"), 8), QStringLiteral("abc"));
}

TEST(TextHelpers, DecodesUtf8AndFallsBackToWindows1252) {
    EXPECT_EQ(rt::decodeText(QByteArray("Zo\xc3\xab")), QStringLiteral("Zo\u00eb"));
    // A single EB byte is not valid UTF-8, so the whole text is read as Windows-1252 and gives the
    // same name as the line above.
    EXPECT_EQ(rt::decodeText(QByteArray("Zo\xeb")), QStringLiteral("Zo\u00eb"));
    EXPECT_EQ(rt::decodeText(QByteArray("\x80uro \x93q\x94")),
              QStringLiteral("\u20acuro \u201cq\u201d"));
}

TEST(TextHelpers, TellTextFromOtherBytes) {
    // A NUL byte rules text out, which is how UTF-16 is noticed. Those cases pass their length,
    // because a QByteArray made from a plain literal ends at the first NUL. The same control
    // character is accepted as the UTF-8 pair C2 9D but refused as a lone 9D. No bytes at all
    // count as text.
    const struct {
        QByteArray bytes;
        bool text;
    } cases[] = {
        {"2\r\nAnn\r\n", true},
        {"Zo\xc3\xab", true},        // UTF-8
        {"Zo\xeb \x80 \x9e", true},  // Windows-1252
        {"\xc2\x9d", true},          // UTF-8 of a C1 control
        {QByteArray("\xff\xfe"
                    "2\0\r\0\n\0",
                    8),
         false},  // UTF-16
        {QByteArray("Ann\0", 4), false},
        {"Zo\xeb \x9d", false},  // not UTF-8, and 0x9D is no Windows-1252 character
        {"\x81", false},
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::isText(c.bytes), c.text) << c.bytes.toHex().data();
}

TEST(TextHelpers, LeftCharactersKeepsCharactersWhole) {
    const QString emoji = QStringLiteral("\U0001F600");  // two UTF-16 code units
    const QString accented = QStringLiteral("e\u0301");  // e and a combining accent
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F467");  // one character
    // The limit counts characters as a reader sees them. "ab" and the emoji are three characters
    // in four code units, and the family is one character in five, so a limit of 1 keeps all five.
    const struct {
        QString text;
        int n;
        QString left;
    } cases[] = {
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
        {QStringLiteral("abc"), 8, QStringLiteral("abc")},
        {QStringLiteral("ab") + emoji + QStringLiteral("c"), 3, QStringLiteral("ab") + emoji},
        {QStringLiteral("ab") + emoji, 2, QStringLiteral("ab")},
        {QStringLiteral("a") + accented + QStringLiteral("b"), 2, QStringLiteral("a") + accented},
        {family + QStringLiteral("x"), 1, family},
        {QString(), 3, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::LeftCharacters(c.text, c.n), c.left) << c.n;
}

TEST(OleDates, CountDaysFromTheEndOf1899) {
    EXPECT_DOUBLE_EQ(rt::toOleDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    // Day 0 is 30 December 1899, which makes 1 January day 2, and noon adds half a day.
    EXPECT_DOUBLE_EQ(rt::toOleDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    const double d = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));
    EXPECT_EQ(rt::fromOleDate(d), QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));
    const double later = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 9, 5)));
    EXPECT_EQ(rt::secondsBetween(d, later), 125);
    const double nextDay = rt::toOleDate(QDateTime(QDate(1998, 5, 5), QTime(0, 0, 1)));
    // From 15:07:00 to midnight is 8 hours 53 minutes, plus the one second after it. The
    // difference runs on across the change of day.
    EXPECT_EQ(rt::secondsBetween(d, nextDay), 8 * 3600 + 53 * 60 + 1);
}

TEST(OleDates, FormatTheTwoReportPatterns) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The first pattern uses a 12-hour clock and names, the second a 24-hour clock and numbers.
    // Five past midnight is thus 12:05 am in one and 0:05 in the other. Day and month names follow
    // the locale, while am and pm stay the same in German. The day has no leading zero, but the
    // numeric month does.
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
    // Wildcard characters are ordinary parts of a name here, so 1* does not find 12. A folder does
    // not count as a file, and a path that leads through a file or a missing folder simply does
    // not exist, without an error.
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
    // A name of 5000 characters is too long for the file system to look up, so the question stays
    // open and is reported as an error instead of a plain no.
    EXPECT_TRUE(rt::probeFile(p.path("/") + QString(5000, u'a')).error.failed());
}

TEST(Files, TextLinesEndWithCrLf) {
    ProgramDirFixture p;
    const QString f = p.path("/lines.txt");
    ASSERT_FALSE(
        rt::writeLines(f, {QStringLiteral("one"), QString(), QStringLiteral("Zo\u00eb")}).failed());
    EXPECT_EQ(fileBytes(f), QByteArray("one\r\n\r\nZo\xc3\xab\r\n"));
    // Reading accepts CR LF, LF and CR, even mixed, and the last line counts although nothing ends
    // it.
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
    // Records are 4 bytes and numbered from 1, so record 3 begins at byte 8. Writing it first
    // leaves a gap; record 1 then fills bytes 0 to 3 and record 2 stays zero, which gives 12 bytes
    // and a count of 3.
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

namespace {
mode_t modeOf(const QString& path) {
    struct stat st {};
    // The 0 returned on failure equals none of the modes the tests expect, so a missing file fails
    // the comparison.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// While it lives, files are created under this umask.
class Umask {
  public:
    // umask sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so it has to be put back before other tests create files.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

  private:
    mode_t old_;
};

// The process that holds a write lock on the file, as another process sees it; 0 for none.
pid_t lockHolderSeenFromOutside(const QString& path) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    // The question needs a second process. F_GETLK never reports the caller's own locks, and if
    // the test process opened and closed the file itself, the close would drop its lock. A forked
    // child does not inherit the lock, so it sees the parent as any stranger would, and sends the
    // answer through the pipe. It leaves with _exit to skip the exit handlers copied from the
    // parent.
    if (child == 0) {
        pid_t holder = -1;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        if (fd >= 0 && ::fcntl(fd, F_GETLK, &query) == 0)
            holder = query.l_type == F_UNLCK ? 0 : query.l_pid;
        (void)!::write(ends[1], &holder, sizeof holder);
        ::_exit(0);
    }
    ::close(ends[1]);
    pid_t holder = -1;
    // The parent has closed its own writing end, so if the child dies without an answer the read
    // ends at once and -1 is returned.
    if (::read(ends[0], &holder, sizeof holder) != sizeof holder) holder = -1;
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return holder;
}
}  // namespace

// A file created or replaced in a folder that others may write to takes the folder's write access
// for group and others, whatever the umask; elsewhere files are made as they always were.
TEST(Files, SharedFoldersGiveTheirWriteAccessToNewFiles) {
    // Umask 077 alone would give 0600, yet a file in a 0775 folder must come out as 0664 so that
    // the group can write to it. In a 0755 folder a replaced file keeps its 0600, and a new
    // progress or lock file follows the umask.
    const struct {
        mode_t folder;
        mode_t umask;
        mode_t names;     // a names file written where there was none
        mode_t replaced;  // a names file written over one of mode 0600
        mode_t progress;  // a progress file created by the first game
        mode_t lock;      // the lock file while it is held
    } cases[] = {
        {0777, 022, 0666, 0666, 0666, 0666}, {0777, 077, 0666, 0666, 0666, 0666},
        {0775, 077, 0664, 0664, 0664, 0664}, {0770, 002, 0664, 0664, 0664, 0664},
        {0755, 022, 0644, 0600, 0644, 0644}, {0755, 077, 0644, 0600, 0600, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << std::oct << "folder " << c.folder << " umask " << c.umask);
        ProgramDirFixture p;
        const QString folder = p.path("/pupils");
        setMode(folder, c.folder);
        Umask umask(c.umask);
        ASSERT_FALSE(rt::writeLines(folder + "/names.txt", {"1", "Ann"}).failed());
        EXPECT_EQ(modeOf(folder + "/names.txt"), c.names);
        writeBytes(folder + "/old.txt", "1\r\n");
        // Set explicitly, because the mode that writeBytes leaves depends on the umask of the
        // case.
        setMode(folder + "/old.txt", 0600);
        ASSERT_FALSE(rt::writeLines(folder + "/old.txt", {"1", "Ann"}).failed());
        EXPECT_EQ(modeOf(folder + "/old.txt"), c.replaced);
        ASSERT_EQ(records::appendProgress(folder + "/1", kDabbitReclen, GameRecord()).status,
                  records::AppendStatus::Saved);
        EXPECT_EQ(modeOf(folder + "/1"), c.progress);
        // The mode has to be read while the lock is held, as the lock file is removed on release.
        const rt::FileLock lock(folder + "/names.txt.lock");
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(modeOf(folder + "/names.txt.lock"), c.lock);
    }
}

TEST(FileLocks, AreSeenByOtherProcessesAndLeaveNoFileBehind) {
    ProgramDirFixture p;
    const QString lockPath = p.path("/pupils/names.txt.lock");
    // What a process killed while holding the lock leaves: the file, with nobody's lock on it.
    writeBytes(lockPath, {});
    EXPECT_EQ(lockHolderSeenFromOutside(lockPath), 0);
    // The first round takes over the leftover file, and the second shows that the lock can be
    // taken again once it was released.
    for (int round = 0; round < 2; ++round) {
        const rt::FileLock lock(lockPath);
        ASSERT_TRUE(lock.held()) << lock.error().description.toStdString();
        EXPECT_EQ(lockHolderSeenFromOutside(lockPath), ::getpid());
    }
    EXPECT_FALSE(QFile::exists(lockPath));

    // The folder is missing and is not created. The constructor still returns, so a caller must
    // ask held() before relying on the lock.
    const rt::FileLock nowhere(p.path("/absent/names.txt.lock"));
    EXPECT_FALSE(nowhere.held());
    EXPECT_EQ(nowhere.error().number, ENOENT);
}
