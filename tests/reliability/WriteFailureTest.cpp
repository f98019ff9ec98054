// Saves that fail under the whole program: a pupils folder the player may not write to, a
// file-size limit that lets no file grow, and a full disk (a limit a few bytes above what is
// saved, so writes stop half way). Each runs in a child process of its own with the restriction
// set before it starts; the child plays as a user would (adds a player, loses a game on time,
// stops another, opens the report), and the stage's timer goes on ticking while each message box
// waits for its answer. Every failed save must be reported once, the game must end as usual, and
// every byte saved before must still be there afterwards.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <iostream>

#include "ChildRuns.h"
#include "GameFiles.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "SharedProgram.h"
#include "trekkan/game/TrekkanStates.h"
#include "records/ProgressFile.h"
#include "roster/Roster.h"
#include "runtime/Files.h"

namespace lexova::programtest {
namespace {

constexpr uid_t kNobody = 65534;
constexpr int kTicksWhileABoxWaits = 25;  // one second of the stage's timer

QString oneLine(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\\n")); }

// The child: plays in the prepared program folder and prints every modal window it met.
int playUnderTheRestriction(const QStringList& args) {
    const GameFiles& game = kGameFiles[args.value(0).toInt()];
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR), args.value(1));
    if (!program.problem().isEmpty()) {
        std::cerr << program.problem().toStdString();
        return 3;
    }
    ModalAnswers answers;
    GameWindow* w = program.open(game.menuIndex);
    LiveStage stage(*w);
    if (!stage.ok()) {
        QFile registry(qEnvironmentVariable("XDG_DATA_HOME") +
                       QStringLiteral("/kinemo/registry.ini"));
        registry.open(QIODevice::ReadOnly);
        std::cerr << "no control; registry: " << registry.readAll().toStdString();
        return 4;
    }
    answers.whileOpen = [&](QWidget*) {
        for (int t = 0; t < kTicksWhileABoxWaits; ++t) stage.tick();
    };
    stage.tickWhile([w] { return w->gamestate() == trekkan::State::kOpening; }, 100);

    QTest::mouseClick(w->players().Command1(), Qt::LeftButton);
    w->players().Combo2()->lineEdit()->setText(QStringLiteral("Newt"));
    QTest::keyClick(w->players().Combo2()->lineEdit(), Qt::Key_Return);

    w->players().Combo1()->setCurrentIndex(0);
    QTest::mouseClick(w->options().opt(4), Qt::LeftButton);
    pressPlayBar(*w, 0);
    const int ticks = stage.tickWhile([w] { return w->running() == 1; }, 20000);
    std::cout << "LOST_AFTER " << ticks << " RUNNING " << w->running() << "\n";
    pressPlayBar(*w, 0);
    stage.tickWhile([] { return true; }, 30);
    pressPlayBar(*w, 2);
    std::cout << "STOPPED RUNNING " << w->running() << " FPS " << w->Kinemo1().Fps() << "\n";
    QTest::mouseClick(w->options().repcom(), Qt::LeftButton);
    for (const SeenModal& seen : answers.seen)
        std::cout << "MODAL " << (seen.critical ? "critical " : "plain ")
                  << oneLine(seen.title).toStdString() << " | " << oneLine(seen.text).toStdString()
                  << "\n";
    std::cout << "DEEPEST " << answers.deepest << "\n";
    return 0;
}
[[maybe_unused]] const bool kRegistered = registerChild("write-failure", playUnderTheRestriction);

struct Restriction {
    const char* name;
    bool readOnly;  // the pupils folder and its files are made read-only
    // What the child sets before it starts, given the sizes of the progress file and of the
    // biggest file saved.
    std::function<std::function<void()>(qint64 progress, qint64 largest)> limit;
};

std::function<void()> fileSizeLimit(rlim_t bytes) {
    return [bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

const Restriction kRestrictions[] = {
    {"a read-only pupils folder", true,
     [](qint64, qint64) -> std::function<void()> {
         return [] {
             // Root may write anywhere: the player is somebody else.
             if (geteuid() == 0 &&
                 (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                 _exit(5);
         };
     }},
    // No game can be added: the progress file may not grow by a byte.
    {"a file-size limit", false, [](qint64 progress, qint64) { return fileSizeLimit(progress); }},
    // Room for a few bytes more than there is: every write stops half way.
    {"a full disk", false, [](qint64, qint64 largest) { return fileSizeLimit(largest + 10); }},
};

QStringList filesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

void setMode(const QString& path, mode_t mode) { chmod(QFile::encodeName(path).constData(), mode); }

// The pupils folder and what it holds, read-only for everybody, or writable again.
void setReadOnly(const QString& pupils, const QStringList& files, bool readOnly) {
    for (const QString& f : files) setMode(f, readOnly ? 0444 : 0644);
    setMode(pupils, readOnly ? 0555 : 0755);
}

TEST(WriteFailures, AreReportedOnceAndLoseNothing) {
    for (const GameFiles& game : kGameFiles) {
        for (const Restriction& restriction : kRestrictions) {
            SCOPED_TRACE(std::string(game.names) + " under " + restriction.name);
            ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
            ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();

            // Saved before: two players and two games of player 1.
            ASSERT_FALSE(rt::writeLines(program.path(QLatin1String(game.names)),
                                        roster::namesFileLines({roster::makeEntry("Ann", "1"),
                                                                roster::makeEntry("Bob", "2")}))
                             .failed());
            for (const char* word : {"that", "chat"}) {
                GameRecord r;
                r.setWord(0, word);
                ASSERT_EQ(
                    records::appendProgress(program.path(game.progress(1)), game.reclen, r).status,
                    records::AppendStatus::Saved);
            }
            const QString pupils = program.path(QLatin1String(game.names)).section('/', 0, -2);
            const QStringList before = filesUnder(pupils);
            std::map<QString, QByteArray> saved;
            qint64 largest = 0;
            for (const QString& f : before) {
                saved[f] = fileBytes(f);
                largest = std::max<qint64>(largest, saved[f].size());
            }
            const SharedProgram shared(program);
            ASSERT_TRUE(shared.problem().isEmpty()) << shared.problem().toStdString();
            if (restriction.readOnly) setReadOnly(pupils, before, true);

            const ChildResult child = runChild(
                "write-failure", {QString::number(game.menuIndex), program.root()},
                restriction.limit(saved[program.path(game.progress(1))].size(), largest), 600000);
            if (restriction.readOnly) setReadOnly(pupils, before, false);
            ASSERT_TRUE(child.exitedNormally) << child.errors.toStdString();
            ASSERT_EQ(child.exitCode, 0) << child.errors.toStdString();

            const QStringList lines = child.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QStringList failures;
            QString report;
            for (const QString& l : lines) {
                if (l.contains(QStringLiteral("could not be saved"))) failures << l;
                if (l.contains(QStringLiteral("Quillon Progress Report for: Ann"))) report = l;
            }
            // The new player, the lost game, the stopped game: three reports, one box at a time.
            EXPECT_EQ(failures.size(), 3) << child.output.toStdString();
            for (const QString& f : failures) {
                EXPECT_TRUE(
                    f.startsWith(QStringLiteral("MODAL critical Lexova | Unexpected error")))
                    << f.toStdString();
            }
            EXPECT_TRUE(lines.contains(QStringLiteral("DEEPEST 1"))) << child.output.toStdString();
            EXPECT_TRUE(child.output.contains(QStringLiteral("RUNNING 0\n")));
            EXPECT_TRUE(child.output.contains(QStringLiteral("STOPPED RUNNING 0 FPS 1\n")));
            EXPECT_TRUE(report.contains(QStringLiteral("\\nthat\t\t\t\t")) &&
                        report.contains(QStringLiteral("\\nchat\t\t\t\t")))
                << "the report still shows the saved games: " << report.toStdString();

            // Everything saved before is there, byte for byte, and nothing else is.
            EXPECT_EQ(filesUnder(pupils), before);
            for (const auto& [file, bytes] : saved)
                EXPECT_EQ(fileBytes(file), bytes) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace lexova::programtest
