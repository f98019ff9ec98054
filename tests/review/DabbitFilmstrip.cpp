// Films a whole won game of Dabbit through the real window and control: the control's widget is
// grabbed every few ticks and at every change of state into PNG frames, and all frames into one
// contact sheet, for a person to judge.
//
//   dabbit_filmstrip <built program dir> <output dir>

#include <QApplication>
#include <cstdio>

#include "Filmstrip.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramDirectory.h"
#include "dabbit/window/Dabform.h"

using namespace lexova::programtest;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dabbit_filmstrip <built program dir> <output dir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    ProgramDirectory folder;
    const QString problem =
        folder.useBuiltProgram(QString::fromLocal8Bit(argv[1]), {"libkinemo.so", "pics", "sounds"});
    if (!problem.isEmpty() || !folder.writeRoster(kDabbitFiles, QStringLiteral("Sam"), 1)) {
        std::fprintf(stderr, "the program folder is not ready: %s\n", qPrintable(problem));
        return 1;
    }
    ModalAnswers answers;
    lexova::Dabform w;
    w.load();
    w.show();
    LiveStage stage(w);
    if (!stage.ok()) {
        std::fprintf(stderr, "the window does not hold the real control\n");
        return 1;
    }

    Filmstrip strip(out);
    strip.add(stage.frame(), QStringLiteral("load"));
    short last = w.gamestate();
    pressPlayBar(w, 0);
    const int ticks = playDabbitWords(w, stage, 4, [&] {
        if (stage.fired() % 10 == 0 || w.gamestate() != last)
            strip.add(stage.frame(),
                      QStringLiteral("%1: state %2").arg(stage.fired()).arg(w.gamestate()));
        last = w.gamestate();
    });
    strip.add(stage.frame(), QStringLiteral("end"));
    strip.save(out + QStringLiteral("/dabbit-won.png"));
    std::printf("%d ticks, words %s, %zu frames\n", ticks, w.game().madewords.c_str(),
                strip.size());
    return w.running() == 0 && w.game().wordsdone == 4 ? 0 : 1;
}
