#pragma once
// The real control inside a game window, driven from outside as the platform drives it: a tick is
// a timer event delivered to the control's own timer (so it travels the control's Timer event,
// the host and the window's handler), a click is a mouse press and release on the control's
// widget at a stage pixel, and a frame is what the widget paints. When the window has scaled the
// stage up, a stage pixel is pressed where the widget shows it; with useTouch() every press is
// a tap of a finger instead of a mouse click.

#include <QImage>
#include <QPoint>
#include <functional>

class QTimer;
class QWidget;

namespace lexova {
class GameWindow;
}

namespace lexova::programtest {

class LiveStage {
  public:
    explicit LiveStage(GameWindow& w);

    // Whether the window holds the real control (not the placeholder).
    bool ok() const { return control_ != nullptr; }
    QWidget* widget() const { return control_; }

    // One Timer event; false when the control's timer is not running.
    bool tick();
    // Ticks while `more` holds, at most `limit` times; returns the ticks fired.
    int tickWhile(const std::function<bool()>& more, int limit);
    // Ticks fired so far.
    int fired() const { return fired_; }
    void click(QPoint stagePixel, Qt::MouseButton button = Qt::LeftButton);
    // From now on click() taps with a finger (always the left button's click).
    void useTouch() { touch_ = true; }
    // Where the widget shows a stage pixel: the first widget pixel that maps back to it.
    QPoint widgetPoint(QPoint stagePixel) const;
    QImage frame() const;
    // The control's tick interval in milliseconds (1000 / Fps), 0 when stopped.
    int interval() const;

  private:
    QTimer* timer() const;
    GameWindow& window_;
    QWidget* control_ = nullptr;
    int fired_ = 0;
    bool touch_ = false;
};

}  // namespace lexova::programtest
