#include "LiveStage.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include "frame/GameWindow.h"

namespace lexova::programtest {

LiveStage::LiveStage(GameWindow& w) {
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
    QTest::mouseClick(control_, button, {}, stagePixel);
}

QImage LiveStage::frame() const { return control_->grab().toImage(); }

int LiveStage::interval() const {
    QTimer* t = timer();
    return t && t->isActive() ? t->interval() : 0;
}

}  // namespace lexova::programtest
