// Films a whole won game of Dabbit through the real window and control: the control's widget is
// grabbed every few ticks and at every change of state into PNG frames, and all frames into one
// contact sheet, for a person to judge.
//
//   dabbit_filmstrip <built program dir> <output dir>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "LiveDabform.h"

namespace {

struct Frame {
    QImage image;
    QString label;
};

void writeSheet(const std::vector<Frame>& frames, const QString& path) {
    constexpr int columns = 10;
    constexpr int w = 160;
    constexpr int h = 134;
    // Rounds up, so a part-filled last row still gets its space: 25 frames give (25 + 9) / 10 = 3
    // rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    QImage sheet(columns * w, rows * h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int x = static_cast<int>(i) % columns * w;
        const int y = static_cast<int>(i) / columns * h;
        // Each cell is 134 high, 120 for the picture and 14 for the label under it.
        p.drawImage(QRect(x, y, w, 120), frames[i].image);
        p.drawText(QRect(x, y + 120, w, 14), Qt::AlignCenter, frames[i].label);
    }
    // Painting is finished before the image is saved.
    p.end();
    sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    // Both variables are set before QApplication is made, since Qt picks its platform there. A
    // value from the caller wins, so the game can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dabbit_filmstrip <built program dir> <output dir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // Made after the QApplication, which Qt needs before any widget exists.
    lexova::dabbit::testing::LiveDabform live(QString::fromLocal8Bit(argv[1]));
    if (!live.problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(live.problem()));
        return 1;
    }
    lexova::Dabform& w = live.window();
    w.show();

    std::vector<Frame> frames;
    // The number is the count before the frame is added, so the load is frame 0000 and a file's
    // number is also its place on the sheet.
    auto grab = [&](const QString& label) {
        QImage image = live.kinemo()->grab().toImage();
        image.save(
            QStringLiteral("%1/frame-%2.png").arg(out).arg(frames.size(), 4, 10, QChar('0')));
        frames.push_back({image, label});
    };
    grab(QStringLiteral("load"));
    lexova::dabbit::testing::ScriptedPlay play = live.script();
    short last = w.gamestate();
    play.afterTick = [&](int tick) {
        // Every tenth tick is filmed, and a change of state at once, so short states are not lost
        // between the tens.
        if (tick % 10 == 0 || w.gamestate() != last)
            grab(QStringLiteral("%1: state %2").arg(tick).arg(w.gamestate()));
        // Updated on each tick, filmed or not, so one change of state gives one extra frame.
        last = w.gamestate();
    };
    const int ticks = lexova::dabbit::testing::playWholeGame(w, play);
    grab(QStringLiteral("end"));
    writeSheet(frames, out + QStringLiteral("/dabbit-won.png"));
    std::printf("%d ticks, words %s, %zu frames\n", ticks, w.game().madewords.c_str(),
                frames.size());
    // Success means the game ended with all four words made; a lost or unfinished game returns 1,
    // though its frames and sheet are still written.
    return w.running() == 0 && w.game().wordsdone == 4 ? 0 : 1;
}
