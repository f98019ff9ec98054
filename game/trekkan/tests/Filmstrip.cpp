// Renders filmstrips of Trekkan through the real window and the real control, for a person to
// judge: every sampled tick of a won game and of a lost one is grabbed from the control's widget
// into PNG frames, and each strip also into one contact sheet; the whole window is grabbed once
// after the opening.
//
//   trekkan_filmstrip <built program dir> <output dir>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "GameScript.h"
#include "LiveProgram.h"
#include "frame/PictureButton.h"
#include "game/TrekkanStates.h"
#include "window/Trkform.h"

namespace {

using lexova::Trkform;
using lexova::trekkan::testing::GameScript;
using lexova::trekkan::State;

// Plays two scripted games one after the other, each in a window of its own, and turns the ticks
// worth seeing into pictures. GameScript drives each game through a tick callback that fires the
// window's timer and then decides whether the strip grabs the stage. The strip saves each frame at
// once and also keeps it in memory, because the contact sheet can be laid out only when the number
// of frames is known. The window must be loaded before a strip is made, since the strip needs the
// control's widget.
class Strip {
  public:
    Strip(QString dir, QWidget* kinemo) : dir_(std::move(dir)), kinemo_(kinemo) {
        // Creates missing parent directories as well, so the sheets and the window picture saved
        // directly in the output directory rely on this call.
        QDir().mkpath(dir_);
    }
    void grab(const QString& label) {
        QImage frame = kinemo_->grab().toImage();
        // The number is the count before this frame is added, so the first file is frame-0000.png.
        frame.save(
            QStringLiteral("%1/frame-%2.png").arg(dir_).arg(frames_.size(), 4, 10, QChar('0')));
        frames_.push_back({frame, label});
    }
    void writeSheet(const QString& path) const {
        constexpr int kColumns = 8;
        constexpr int kW = 200;
        constexpr int kH = 164;
        // Rounds up so that a partly filled last row gets its space: 17 frames give (17 + 7) / 8 =
        // 3 rows.
        const int rows = (static_cast<int>(frames_.size()) + kColumns - 1) / kColumns;
        QImage sheet(kColumns * kW, rows * kH, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            // Frame 10 lands in column 2 of row 1, at (400, 164). Each cell is 150 pixels of
            // picture above 14 of label.
            const int x = static_cast<int>(i) % kColumns * kW;
            const int y = static_cast<int>(i) / kColumns * kH;
            p.drawImage(QRect(x, y, kW, 150), frames_[i].image);
            p.drawText(QRect(x, y + 150, kW, 14), Qt::AlignCenter, frames_[i].label);
        }
        // Painting has to end before the image is saved; the painter would otherwise stay active
        // until the function returns.
        p.end();
        sheet.save(path);
    }

  private:
    struct Frame {
        QImage image;
        QString label;
    };
    QString dir_;
    // Not owned: the widget belongs to the window's side and has to outlive every grab.
    QWidget* kinemo_;
    std::vector<Frame> frames_;
};

// The caller owns the returned window. The factory writes the control's widget through the
// pointer, so main reads that variable only after load.
Trkform* makeWindow(QWidget** kinemo) {
    return new Trkform([kinemo](QWidget* parent, lexova::KinemoEvents* events) {
        auto site = lexova::makeLiveStageSite(parent, events);
        *kinemo = site->widget();
        return site;
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, which is when Qt picks its platform; a value already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // Checked after QApplication has taken out the Qt options it recognises, so those do not count
    // towards the three.
    if (argc != 3) {
        std::fprintf(stderr, "usage: trekkan_filmstrip <built program dir> <output dir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    lexova::trekkan::testing::LiveProgram live(QString::fromLocal8Bit(argv[1]),
                                               QStringLiteral("Film"), 1);
    if (!live.problem().isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(live.problem()));
        return 1;
    }

    {
        QWidget* kinemo = nullptr;
        // Declared before the strip and the script, so it is destroyed after both of them, which
        // refer to it or its widget.
        std::unique_ptr<Trkform> w(makeWindow(&kinemo));
        w->load();
        Strip strip(out + QStringLiteral("/won"), kinemo);
        strip.grab(QStringLiteral("load"));
        GameScript script(
            *w,
            [&w, &strip, n = 0, last = short(w->gamestate())]() mutable {
                w->Kinemo1_Timer();
                ++n;
                const bool opening = w->gamestate() == State::kOpening;
                // Every opening tick is grabbed, then every twelfth and any tick that changes the
                // state, so a short state is not lost between samples.
                if (opening || n % 12 == 0 || w->gamestate() != last) {
                    strip.grab(QStringLiteral("%1: state %2").arg(n).arg(w->gamestate()));
                }
                // Updated on ticks that are not grabbed too, so the comparison is with the
                // previous tick and not the previous picture.
                last = w->gamestate();
            },
            [kinemo](QPoint p) { QTest::mousePress(kinemo, Qt::LeftButton, {}, p); });
        script.runWhile(State::kOpening);
        // Taken between the opening and the press on Play, while the options are showing.
        w->grab().save(out + QStringLiteral("/trkform-window.png"));  // the panels over the stage
        QTest::mousePress(w->playBar().plopt(0), Qt::LeftButton);
        // The result is kept for the printed line, so the strip and its sheet are written even
        // when the script fails.
        const bool won = script.answerAllFour();
        strip.grab(QStringLiteral("end"));
        strip.writeSheet(out + QStringLiteral("/trekkan-won.png"));
        std::string made;
        for (const std::string& word : w->words().madewords) made += " " + word;
        std::printf("won game: %s, %d ticks, words%s\n", won ? "played" : "FAILED", script.ticks,
                    made.c_str());
    }
    {
        QWidget* kinemo = nullptr;
        std::unique_ptr<Trkform> w(makeWindow(&kinemo));
        w->load();
        Strip strip(out + QStringLiteral("/lost"), kinemo);
        GameScript script(
            *w,
            [&w, &strip, n = 0]() mutable {
                w->Kinemo1_Timer();
                ++n;
                // The long wait before the loss is played but not grabbed. n still counts those
                // ticks, so labels show the true tick number.
                if (w->game().losing || w->gamestate() == State::kGameOver) {
                    if (n % 3 == 0)
                        strip.grab(QStringLiteral("%1: state %2").arg(n).arg(w->gamestate()));
                }
            },
            [](QPoint) {});
        script.runWhile(State::kOpening);
        w->opt()[4]->click();
        QTest::mousePress(w->plopt()[0], Qt::LeftButton);
        script.runWhile(State::kWalkIn);
        // No block is pressed in this run, so the clock alone brings the wait to its end.
        script.runWhile(State::kWaiting);
        script.runWhile(State::kGameOver);
        strip.grab(QStringLiteral("end"));
        strip.writeSheet(out + QStringLiteral("/trekkan-lost.png"));
        std::printf("lost game: %d ticks\n", script.ticks);
    }
    return 0;
}
