#pragma once
// Rings drawn over the stage around pieces chosen with the keys. It is a child of the control's
// widget that lets every mouse event through, and it shows only while it has rings to draw, so
// the stage looks and plays as ever without it. Rings are given in stage pixels and mapped
// through the widget's current size, however large the stage is drawn.

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace lexova {

class StageHighlight : public QWidget {
  public:
    // stage: the control's widget; stageSize: the stage in stage pixels (800 x 600).
    StageHighlight(QWidget* stage, QSize stageSize);

    // Rings around these stage rectangles; none hides the overlay.
    void ring(std::vector<QRect> pieces);
    const std::vector<QRect>& rings() const { return rings_; }
    // A stage rectangle where it is drawn in this widget (and in the control's widget).
    QRectF mapped(const QRect& stageRect) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize stageSize_;
    std::vector<QRect> rings_;
};

}  // namespace lexova
