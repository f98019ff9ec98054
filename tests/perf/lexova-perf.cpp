// lexova-perf: the program's figures on this machine, offscreen, through the menu, the real game
// windows and the real control. It prints; it judges nothing.
//   start-up   from the click on the menu button to the stage's first painted frame
//   CPU        the whole process's CPU time over wall time while a game plays on the stage's own
//              timer at 25 ticks a second (a scripted child answers as soon as it may)
//   tick       the period between Timer events at Fps 25: median and spread
//   memory     the peak resident set of the process
// With --size=WxH the games play in a window of that client area (1920x1080: maximised on a
// full-HD screen, the stage drawn scaled up) and only the play figures are printed.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GameScript.h"
#include "LiveStage.h"
#include "ProgramUnderTest.h"
#include "ScriptedGame.h"
#include "dabbit/window/Dabform.h"
#include "trekkan/game/TrekkanStates.h"
#include "menu/GameRegistry.h"
#include "trekkan/window/Trkform.h"

LEXOVA_GAME_WINDOW(0, makeTrkform)
LEXOVA_GAME_WINDOW(1, makeDabform)

namespace lexova::programtest {
namespace {

const char* const kGameNames[] = {"Trekkan", "Dabbit"};
constexpr int kPlaySeconds = 20;
constexpr int kStartups = 5;

// Watches the whole application for the first paint of the stage and for the stage's ticks.
class Watch : public QObject {
  public:
    QElapsedTimer clock;
    qint64 firstPaintNs = -1;
    std::vector<qint64> tickNs;
    bool recordTicks = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && firstPaintNs < 0 &&
            watched->objectName() == QLatin1String("Kinemo"))
            firstPaintNs = clock.nsecsElapsed();
        if (recordTicks && event->type() == QEvent::Timer &&
            watched->objectName() == QLatin1String("KinemoTimer"))
            tickNs.push_back(clock.nsecsElapsed());
        return false;
    }
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const auto low = static_cast<size_t>(std::floor(at));
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

// Milliseconds from the menu click to the first painted frame of the game's stage.
double startUp(ProgramUnderTest& program, Watch& watch, int game) {
    watch.firstPaintNs = -1;
    const qint64 start = watch.clock.nsecsElapsed();
    program.open(game);
    QElapsedTimer guard;
    guard.start();
    while (watch.firstPaintNs < 0 && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = (watch.firstPaintNs - start) / 1e6;
    program.closeGame();
    return watch.firstPaintNs < 0 ? -1 : ms;
}

// Answers whenever the game waits for the child, checked a few times a second.
void answerWhenAsked(GameWindow* w, int game, QTimer& child) {
    QObject::connect(&child, &QTimer::timeout, w, [w, game] {
        LiveStage stage(*w);
        if (game == 0) {
            auto* t = static_cast<Trkform*>(w);
            if (w->running() == 0) {
                w->plopt_MouseDown(0);
                return;
            }
            trekkan::testing::GameScript script(*t, [] {}, {});
            const short block = script.rightBlock();
            if (w->gamestate() == trekkan::State::kWaiting && block >= 0)
                stage.click(script.blockCentre(block));
            return;
        }
        auto* d = static_cast<Dabform*>(w);
        if (w->running() == 0) {
            w->plopt_MouseDown(0);
        } else {
            // A click as soon as the boy waits: the state now stands in for the last tick's.
            dabbit::testing::clickTheRightChoice(
                *d, d->game().state(), [&stage](int px, int py) { stage.click(QPoint(px, py)); });
        }
    });
    child.start(200);
}

void playFigures(ProgramUnderTest& program, Watch& watch, int game, QSize client) {
    GameWindow* w = program.open(game);
    if (client.isValid()) w->resize(client);
    LiveStage stage(*w);
    if (!stage.ok()) {
        std::printf("%-8s no control\n", kGameNames[game]);
        return;
    }
    QTimer child;
    answerWhenAsked(w, game, child);
    w->plopt_MouseDown(0);
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);  // settle
    loop.exec();

    watch.tickNs.clear();
    watch.recordTicks = true;
    const double cpu0 = cpuSeconds();
    const qint64 wall0 = watch.clock.nsecsElapsed();
    QTimer::singleShot(kPlaySeconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = (watch.clock.nsecsElapsed() - wall0) / 1e9;
    watch.recordTicks = false;
    child.stop();

    std::vector<double> periods;
    for (size_t i = 1; i < watch.tickNs.size(); ++i)
        periods.push_back((watch.tickNs[i] - watch.tickNs[i - 1]) / 1e6);
    std::printf(
        "%-8s playing %d s at Fps %d in %dx%d: CPU %.2f%% of a core (%.3f s CPU in %.3f s)\n",
        kGameNames[game], kPlaySeconds, w->Kinemo1().Fps(), w->width(), w->height(),
        100.0 * cpu / wall, cpu, wall);
    if (periods.size() > 2) {
        std::printf(
            "%-8s tick period over %zu ticks: median %.3f ms, p5 %.3f ms, p95 %.3f ms, "
            "min %.3f ms, max %.3f ms\n",
            kGameNames[game], periods.size(), percentile(periods, 0.5), percentile(periods, 0.05),
            percentile(periods, 0.95), *std::min_element(periods.begin(), periods.end()),
            *std::max_element(periods.begin(), periods.end()));
    }
    program.closeGame();
}

}  // namespace
}  // namespace lexova::programtest

int main(int argc, char** argv) {
    using namespace lexova::programtest;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QString built = QStringLiteral(LEXOVA_PROGRAM_DIR);
    QSize client;
    for (const QString& arg : app.arguments().mid(1)) {
        if (!arg.startsWith(QLatin1String("--size="))) {
            built = arg;
            continue;
        }
        const QStringList wh = arg.mid(7).split(QLatin1Char('x'));
        client = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        if (!client.isValid() || client.isEmpty()) {
            std::fprintf(stderr, "lexova-perf: --size wants WIDTHxHEIGHT, as --size=1920x1080\n");
            return 2;
        }
    }
    ProgramUnderTest program(built);
    if (!program.problem().isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(program.problem()));
        return 1;
    }
    Watch watch;
    watch.clock.start();
    app.installEventFilter(&watch);
    std::printf("lexova-perf: program directory %s\n", qPrintable(built));
    for (int game : {0, 1}) {
        if (client.isValid()) break;
        std::vector<double> ms;
        for (int i = 0; i < kStartups; ++i) ms.push_back(startUp(program, watch, game));
        std::printf(
            "%-8s start-up to first painted frame: first %.1f ms, then median %.1f ms "
            "(min %.1f, max %.1f over %d)\n",
            kGameNames[game], ms[0], percentile({ms.begin() + 1, ms.end()}, 0.5),
            *std::min_element(ms.begin() + 1, ms.end()),
            *std::max_element(ms.begin() + 1, ms.end()), kStartups - 1);
    }
    for (int game : {0, 1}) playFigures(program, watch, game, client);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (maximum resident set): %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
