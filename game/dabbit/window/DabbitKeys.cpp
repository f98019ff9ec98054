/*
 * Turns Qt key presses into the game's key choices and draws rings for them over the stage. A
 * choice comes back as a stage click on the window, and the rings are brought up to date after a
 * used key and after each tick.
 */
#include "dabbit/window/DabbitKeys.h"

#include <QRect>

#include "common/StageGeometry.h"
#include "dabbit/window/Dabform.h"
#include "frame/StageHighlight.h"

namespace lexova {

namespace {
using Key = dabbit::KeyChoice::Key;

Key keyOf(int key) {
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return Key::Digit;
    switch (key) {
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Enter;
        default: return Key::Other;
    }
}
}  // namespace

DabbitKeys::DabbitKeys(Dabform& window)
    : w_(window),
      highlight_(new StageHighlight(window.stageWidget(), QSize(kStageWidth, kStageHeight))),
      choice_(window.game()) {}

bool DabbitKeys::press(int key) {
    // The difference is the digit itself, 1 to 9, and means something only for a Digit key.
    const bool used = choice_.press(keyOf(key), key - Qt::Key_0,
                                    [this](int x, int y) { w_.clickStage(QPoint(x, y)); });
    if (used) refresh();
    return used;
}

void DabbitKeys::refresh() {
    choice_.refresh(w_.running() == 1);
    std::vector<QRect> rings;
    for (const dabbit::KeyChoice::Box& box :
         choice_.rings(static_cast<dabbit::State>(w_.savedstate())))
        rings.emplace_back(box.x, box.y, box.width, box.height);
    highlight_->ring(rings);
}

}  // namespace lexova
