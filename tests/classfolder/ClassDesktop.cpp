// lexova-class-desktop: one run of the desktop program on a computer of its own, for the class
// folder checks (web/tests/desktop-class-folder.mjs). The computer is a folder: the program's
// folder is COMPUTER/program, and its data (the copy of the class folder, its outbox, the control's
// registry) is wherever XDG_DATA_HOME points, as the caller set it with LEXOVA_PLAYER_DIR. The run
// opens the menu, lets the class link start, and does what it is told, in order:
//
//   trekkan | dabbit   opens that game (closing the one open)
//   add:NAME           adds a player as a user does (Add, the name, Enter)
//   game:NAME          plays a game of that player from Play to Stop
//   sync               closes the game and waits for one round of the class link (a minute at
//                      most): prints "IN STEP" or "NOT IN STEP <account>"
//   settle             the same, round after round as the link tries again, until it is in step
//                      or two minutes have passed
//   line               prints "LINE <the menu's line about the class folder>"
//
// and at the end every message it met ("MODAL ..."). Ticks are fired by the run itself.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <iostream>

#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramDirectory.h"
#include "ProgramUnderTest.h"
#include "classlink/ClassLink.h"
#include "frame/GameWindow.h"
#include "menu/GameRegistry.h"
#include "roster/Roster.h"
#include "trekkan/game/TrekkanStates.h"

LEXOVA_GAME_WINDOW(0, makeTrkform)  // Image1(0): Trekkan
LEXOVA_GAME_WINDOW(1, makeDabform)  // Image1(1): Dabbit

namespace lexova::programtest {
namespace {

void say(const QString& line) { std::cout << line.toStdString() << std::endl; }

bool selectPlayer(GameWindow& w, const QString& name) {
    for (int i = 0; i < w.players().Combo1()->count(); ++i) {
        if (roster::namePart(w.players().Combo1()->itemText(i)) != name) continue;
        w.players().Combo1()->setCurrentIndex(i);
        return true;
    }
    return false;
}

// The control registered once for the computer, in its own registry (XDG_DATA_HOME).
QString prepareComputer(const QString& built, const QString& root) {
    if (QFileInfo::exists(root + QStringLiteral("/libkinemo.so"))) return {};
    QDir().mkpath(root);
    ProgramDirectory dir(root);
    const QString missing = dir.linkBuilt(built, {"libkinemo.so"});
    return missing.isEmpty() ? dir.registerControl() : missing;
}

int run(const QStringList& args) {
    const QString root = args.value(0) + QStringLiteral("/program");
    if (const QString problem = prepareComputer(QStringLiteral(LEXOVA_PROGRAM_DIR), root);
        !problem.isEmpty()) {
        std::cerr << problem.toStdString();
        return 3;
    }
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR), root);
    if (!program.problem().isEmpty()) {
        std::cerr << program.problem().toStdString();
        return 3;
    }
    classlink::ClassLink* link = program.menu().classLink();
    if (!link) {
        std::cerr << "no class folder is set (LEXOVA_PLAYER_DIR)\n";
        return 3;
    }
    ModalAnswers answers;
    GameWindow* w = nullptr;
    std::unique_ptr<LiveStage> stage;
    const auto open = [&](int index) {
        stage.reset();
        program.closeGame();
        w = program.open(index);
        stage = std::make_unique<LiveStage>(*w);
        stage->tickWhile([&] { return w->gamestate() == trekkan::State::kOpening; }, 100);
        return stage->ok();
    };
    for (const QString& action : args.mid(1)) {
        const QString name = action.section(QLatin1Char(':'), 1);
        if (action == QLatin1String("trekkan") || action == QLatin1String("dabbit")) {
            if (!open(action == QLatin1String("trekkan") ? 0 : 1)) return 4;
        } else if (action.startsWith(QLatin1String("add:")) && w) {
            addPlayer(*w, name);
            say(QStringLiteral("ADDED ") + w->players().Combo1()->currentText());
        } else if (action.startsWith(QLatin1String("game:")) && w) {
            if (!selectPlayer(*w, name)) {
                say(QStringLiteral("NO PLAYER ") + name);
                continue;
            }
            pressPlayBar(*w, 0);
            w->choicelog().choose(0, "th", false);
            pressPlayBar(*w, 2);
            say(QStringLiteral("PLAYED ") + name);
        } else if (action == QLatin1String("sync") || action == QLatin1String("settle")) {
            stage.reset();
            program.closeGame();
            w = nullptr;
            QElapsedTimer waited;
            waited.start();
            bool inStep = link->waitInStep(60000);
            while (!inStep && action == QLatin1String("settle") && waited.elapsed() < 120000)
                inStep = link->waitInStep(60000);
            say(inStep ? QStringLiteral("IN STEP")
                       : QStringLiteral("NOT IN STEP ") + classlink::account(link->state()));
        } else if (action == QLatin1String("line")) {
            say(QStringLiteral("LINE ") + program.menu().classLine->text());
        } else {
            std::cerr << "cannot do " << action.toStdString() << "\n";
            return 2;
        }
    }
    for (const SeenModal& seen : answers.seen)
        say(QStringLiteral("MODAL ") +
            QString(seen.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return 0;
}

}  // namespace
}  // namespace lexova::programtest

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::cerr << "usage: lexova-class-desktop COMPUTER ACTION...\n";
        return 2;
    }
    return lexova::programtest::run(args);
}
