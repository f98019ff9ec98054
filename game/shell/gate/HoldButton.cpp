/*
 * Turns a press into a counted hold: pressing starts a repeating timer, each timeout advances the
 * count and the bar together, and releasing resets both.
 */
#include "gate/HoldButton.h"

#include <QHBoxLayout>

namespace lexova::gate {

HoldButton::HoldButton(const QString& text, QWidget* parent)
    : QWidget(parent), button_(new QPushButton(text)), bar_(new QProgressBar) {
    bar_->setRange(0, kSteps);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    timer_.setInterval(kStep);
    connect(button_, &QPushButton::pressed, this, &HoldButton::start);
    connect(button_, &QPushButton::released, this, &HoldButton::stop);
    connect(&timer_, &QTimer::timeout, this, &HoldButton::step);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    layout->addWidget(bar_, 1);
}

void HoldButton::start() {
    steps_ = 0;
    bar_->setValue(0);
    timer_.start();
}

void HoldButton::stop() {
    timer_.stop();
    steps_ = 0;
    bar_->setValue(0);
}

// With kSteps at 3000 / 50 = 60, the 60th timeout calls onHeld. Stopping the timer first keeps it
// to one call per press.
void HoldButton::step() {
    bar_->setValue(++steps_);
    if (steps_ < kSteps) return;
    timer_.stop();
    if (onHeld) onHeld();
}

}  // namespace lexova::gate
