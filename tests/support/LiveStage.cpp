/*
 * Finds the control's widget and timer by object name and drives them with synthetic events. Ticks
 * go straight to the timer, while clicks are first converted from stage to widget coordinates.
 * Callers must check ok() before click(), widgetPoint() or frame(), which use the widget without a
 * null test; tick() and interval() cope without one.
 */
#include "LiveStage.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include "frame/GameWindow.h"

namespace lexova::programtest {

LiveStage::LiveStage(GameWindow& w) : window_(w) {
    // The control names its widget and its timer; the placeholder stage has neither.
    control_ = w.findChild<QWidget*>(QStringLiteral("Kinemo"));
    if (control_ && !timer()) control_ = nullptr;
}

QTimer* LiveStage::timer() const {
    return control_ ? control_->findChild<QTimer*>(QStringLiteral("KinemoTimer")) : nullptr;
}

bool LiveStage::tick() {
    QTimer* t = timer();
    if (t == nullptr || !t->isActive()) return false;
    // The event carries the timer's own id because QTimer ignores others. Sending it runs the
    // handlers before the call returns, with no wait for the interval.
    QTimerEvent event(t->timerId());
    QCoreApplication::sendEvent(t, &event);
    ++fired_;
    return true;
}

int LiveStage::tickWhile(const std::function<bool()>& more, int limit) {
    int fired = 0;
    while (fired < limit && more() && tick()) ++fired;
    return fired;
}

void LiveStage::click(QPoint stagePixel, Qt::MouseButton button) {
    const QPoint at = widgetPoint(stagePixel);
    if (!touch_) {
        QTest::mouseClick(control_, button, {}, at);
        return;
    }
    // One touch device is created on the first tap and reused by later ones.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* top = control_->window();
    QTest::touchEvent(top, screen).press(0, control_->mapTo(top, at), top);
    QTest::touchEvent(top, screen).release(0, control_->mapTo(top, at), top);
}

QPoint LiveStage::widgetPoint(QPoint stagePixel) const {
    const QSize view(window_.Kinemo1().Width(), window_.Kinemo1().Height());
    const QSize shown = control_->size();
    if (shown == view || view.isEmpty()) return stagePixel;
    // Rounds up to the first widget pixel showing p. With a stage 640 wide shown at 1440, pixel 10
    // starts at 22.5 and gives 23; widget pixel 22 still belongs to stage pixel 9.
    const auto first = [](int p, int widget, int stage) {
        return static_cast<int>((static_cast<long long>(p) * widget + stage - 1) / stage);
    };
    return {first(stagePixel.x(), shown.width(), view.width()),
            first(stagePixel.y(), shown.height(), view.height())};
}

QImage LiveStage::frame() const { return control_->grab().toImage(); }

int LiveStage::interval() const {
    QTimer* t = timer();
    return t && t->isActive() ? t->interval() : 0;
}

}  // namespace lexova::programtest
