#pragma once
// A command or option button drawn as a picture. MouseDown reports every mouse button (left 1,
// right 2, middle 4), the shift state (shift 1, ctrl 2, alt 4) and the position in twips. With
// pressSelects set (the play bar's option buttons), a press of any button selects it before the
// handler runs, so the handler may select another button of its group.

#include <QToolButton>
#include <functional>

namespace lexova {

class PictureButton : public QToolButton {
  public:
    PictureButton(QWidget* parent, const QString& picture, const QString& toolTip);

    std::function<void(short Button, short Shift, float X, float Y)> onMouseDown;
    void setPressSelects(bool on) { pressSelects_ = on; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString picture_;
    bool pressSelects_ = false;
};

}  // namespace lexova
