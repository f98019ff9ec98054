// SIGTERM and SIGINT end a lexova process with a game in progress as closing its windows does:
// within a second, with a normal exit, no record of the abandoned game, and every player file as
// it was. The child runs the real menu with the handlers main installs, plays in a program folder
// the test prepared, says when its game runs and then waits in the event loop, where the stage's
// timer keeps the game going until the signal comes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <iostream>
#include <map>

#include "ChildRuns.h"
#include "GameFiles.h"
#include "LiveStage.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "trekkan/game/TrekkanStates.h"
#include "menu/EndOnSignal.h"
#include "records/ProgressFile.h"
#include "roster/Roster.h"
#include "runtime/Files.h"

namespace lexova::programtest {
namespace {

// Tearing down a sanitized process (its leak check) takes longer than the program's own end.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEndBoundMs = 5000;
#else
constexpr int kEndBoundMs = 1000;
#endif

// The child: starts a game in the prepared folder and waits for the signal in the event loop.
int playUntilSignalled(const QStringList& args) {
    const GameFiles& game = kGameFiles[args.value(0).toInt()];
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR), args.value(1));
    if (!program.problem().isEmpty()) {
        std::cerr << program.problem().toStdString();
        return 3;
    }
    program.menu().onEnd = [] { QCoreApplication::exit(0); };
    endOnTerminationSignals(program.menu());
    GameWindow* w = program.open(game.menuIndex);
    LiveStage stage(*w);
    if (!stage.ok()) {
        std::cerr << "no control; registry: "
                  << fileBytes(qEnvironmentVariable("XDG_DATA_HOME") +
                               QStringLiteral("/kinemo/registry.ini"))
                         .toStdString();
        return 4;
    }
    stage.tickWhile([w] { return w->gamestate() == trekkan::State::kOpening; }, 100);
    pressPlayBar(*w, 0);
    stage.tickWhile([] { return true; }, 10);
    std::cout << "PLAYING " << w->running() << std::endl;
    const int code = QCoreApplication::exec();
    std::cout << "ENDED " << (program.menu().gameWindow() ? "game open" : "game closed")
              << std::endl;
    return code;
}
[[maybe_unused]] const bool kRegistered = registerChild("until-signalled", playUntilSignalled);

// Every file of both player folders, with its bytes.
std::map<QString, QByteArray> playerFiles(const ProgramUnderTest& program) {
    std::map<QString, QByteArray> files;
    for (const char* folder : {"/pupils", "/trk/pupils"}) {
        QDirIterator it(program.path(QLatin1String(folder)), QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path] = fileBytes(path);
        }
    }
    return files;
}

TEST(EndOnSignal, AGameInProgressIsAbandonedAndEveryFileKept) {
    struct Case {
        const char* name;
        int signal;
        const GameFiles& game;
    };
    for (const Case& c : {Case{"SIGTERM in Trekkan", SIGTERM, kGameFiles[0]},
                          Case{"SIGINT in Dabbit", SIGINT, kGameFiles[1]},
                          Case{"SIGTERM in Dabbit", SIGTERM, kGameFiles[1]}}) {
        SCOPED_TRACE(c.name);
        ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
        ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
        ASSERT_FALSE(rt::writeLines(program.path(QLatin1String(c.game.names)),
                                    roster::namesFileLines({roster::makeEntry("Ann", "1")}))
                         .failed());
        GameRecord saved;
        saved.setWord(0, "that");
        ASSERT_EQ(
            records::appendProgress(program.path(c.game.progress(1)), c.game.reclen, saved).status,
            records::AppendStatus::Saved);
        const auto before = playerFiles(program);

        QProcess child;
        startChild(child, "until-signalled", {QString::number(c.game.menuIndex), program.root()});
        QByteArray output;
        while (!output.contains("PLAYING") && child.waitForReadyRead(60000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains("PLAYING 1"))
            << "exit code " << child.exitCode() << ": " << output.toStdString()
            << child.readAllStandardError().toStdString();

        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(child.processId()), c.signal);
        const bool ended = child.waitForFinished(kEndBoundMs);
        const qint64 took = clock.elapsed();
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        output += child.readAllStandardOutput();
        EXPECT_TRUE(ended) << "still running " << took << " ms after the signal";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        EXPECT_TRUE(output.contains("ENDED game closed")) << output.toStdString();
        EXPECT_EQ(playerFiles(program), before);
    }
}

}  // namespace
}  // namespace lexova::programtest
