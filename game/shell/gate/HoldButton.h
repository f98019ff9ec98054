#pragma once
// A button that acts only when it is held down, with the mouse, a finger or the space bar, for
// kHoldTime: the bar beside it fills while it is held, and letting go earlier empties it and does
// nothing. The hold is counted in steps of a timer; tests fire the timer themselves.

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace lexova::gate {

class HoldButton : public QWidget {
  public:
    static constexpr std::chrono::milliseconds kHoldTime{3000};
    static constexpr std::chrono::milliseconds kStep{50};
    static constexpr int kSteps = static_cast<int>(kHoldTime / kStep);

    explicit HoldButton(const QString& text, QWidget* parent = nullptr);

    // Called once the button has been held for kHoldTime.
    std::function<void()> onHeld;

    QPushButton& button() { return *button_; }
    QProgressBar& bar() { return *bar_; }
    QTimer& stepTimer() { return timer_; }

  private:
    void start();
    void stop();
    void step();

    QPushButton* button_;
    QProgressBar* bar_;
    QTimer timer_;
    int steps_ = 0;
};

}  // namespace lexova::gate
