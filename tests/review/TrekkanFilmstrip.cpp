// Renders filmstrips of Trekkan through the real window and the real control, for a person to
// judge: every sampled tick of a won game and of a lost one is grabbed from the control's widget
// into PNG frames, and each strip also into one contact sheet; the whole window is grabbed once
// after the opening.
//
//   trekkan_filmstrip <built program dir> <output dir>

#include <QApplication>
#include <QRadioButton>
#include <cstdio>
#include <string>

#include "Filmstrip.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramDirectory.h"
#include "trekkan/game/TrekkanStates.h"
#include "trekkan/window/Trkform.h"

namespace {

using namespace lexova::programtest;
using lexova::Trkform;
using lexova::trekkan::State;

QString stateCaption(int tick, const Trkform& w) {
    return QStringLiteral("%1: state %2").arg(tick).arg(w.gamestate());
}

// Every tick of the opening, every 12th and every change of state; true when the game was won.
bool filmWonGame(const QString& out) {
    Trkform w;
    w.load();
    w.show();
    LiveStage stage(w);
    if (!stage.ok()) return false;
    Filmstrip strip(out + QStringLiteral("/won"));
    strip.add(stage.frame(), QStringLiteral("load"));
    short last = w.gamestate();
    const auto film = [&] {
        if (w.gamestate() == State::kOpening || stage.fired() % 12 == 0 || w.gamestate() != last)
            strip.add(stage.frame(), stateCaption(stage.fired(), w));
        last = w.gamestate();
    };
    while (w.gamestate() == State::kOpening && stage.tick()) film();
    w.grab().save(out + QStringLiteral("/trkform-window.png"));  // the panels over the stage
    pressPlayBar(w, 0);
    const bool won = playTrekkanWords(w, stage, 4, film) && w.gamestate() == State::kDance;
    while (w.gamestate() == State::kDance && stage.tick()) film();
    strip.add(stage.frame(), QStringLiteral("end"));
    strip.save(out + QStringLiteral("/trekkan-won.png"));
    std::string made;
    for (const std::string& word : w.words().madewords) made += " " + word;
    std::printf("won game: %s, %d ticks, words%s\n", won ? "played" : "FAILED", stage.fired(),
                made.c_str());
    return won;
}

// Skill level 5 with no block pressed: every third tick from the first fall to the banner's end.
bool filmLostGame(const QString& out) {
    Trkform w;
    w.load();
    w.show();
    LiveStage stage(w);
    if (!stage.ok()) return false;
    stage.tickWhile([&w] { return w.gamestate() == State::kOpening; }, 100);
    w.options().opt(4)->click();
    pressPlayBar(w, 0);
    Filmstrip strip(out + QStringLiteral("/lost"));
    while (w.running() == 1 && stage.tick()) {
        const bool losing = w.game().losing || w.gamestate() == State::kGameOver;
        if (losing && stage.fired() % 3 == 0)
            strip.add(stage.frame(), stateCaption(stage.fired(), w));
    }
    strip.add(stage.frame(), QStringLiteral("end"));
    strip.save(out + QStringLiteral("/trekkan-lost.png"));
    std::printf("lost game: %d ticks\n", stage.fired());
    return w.running() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: trekkan_filmstrip <built program dir> <output dir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    ProgramDirectory folder;
    const QString problem = folder.useBuiltProgram(QString::fromLocal8Bit(argv[1]),
                                                   {"libkinemo.so", "trk/pics"}, {"trk/sounds"});
    if (!problem.isEmpty() || !folder.writeRoster(kTrekkanFiles, QStringLiteral("Film"), 1)) {
        std::fprintf(stderr, "the program folder is not ready: %s\n", qPrintable(problem));
        return 1;
    }
    ModalAnswers answers;
    const bool won = filmWonGame(out);
    const bool lost = filmLostGame(out);
    return won && lost ? 0 : 1;
}
