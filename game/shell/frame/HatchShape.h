#pragma once
// Shape1: a rectangle filled with a diagonal cross-hatch in red 128, green 64, blue 64 over black;
// it lies behind everything and always covers the whole client area.

#include <QWidget>

namespace lexova {

class HatchShape : public QWidget {
  public:
    explicit HatchShape(QWidget* parent);
    static QColor hatchColour() { return QColor(128, 64, 64); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lexova
