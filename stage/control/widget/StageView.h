#pragma once
// Where the stage appears inside the control's widget. The widget normally has the size the
// control last asked its container for, and the stage is drawn 1:1 at its origin (cropped, or
// white beyond the stage buffer). A container may give the widget another size, for example a
// game window that fills a large screen: the control then draws the whole view (Width x Height)
// scaled to fill the widget, and maps every position back to stage pixels,
// x_stage = floor(x_widget * Width / widgetWidth), the same for y. Keeping the view's shape is
// the container's business.
//
// The control asks for a size only when the stage's own size changes, so a background reloaded
// at the same size never shrinks a widget the container has scaled.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTransform>

namespace kinemo::widget {

class CStageView {
  public:
    explicit CStageView(QSize requested) : m_requested(requested) {}

    // Notes a size the stage asks for; false when it is the size asked for last, which the
    // container already has (or has replaced by its own).
    bool NoteRequest(QSize size);

    // Whether a widget of this size shows the view scaled.
    bool Scaled(QSize widget, QSize view) const;
    // Stage to widget coordinates (identity when not scaled).
    QTransform ToWidget(QSize widget, QSize view) const;
    // A widget position as the stage pixel under it.
    QPoint ToStage(QPointF at, QSize widget, QSize view) const;
    // The stage pixels a widget region shows (every pixel that touches it).
    QRegion ToStage(const QRegion& region, QSize widget, QSize view) const;
    // The widget pixels a stage rectangle is drawn on (every pixel it touches).
    QRect ToWidget(const QRect& stageRect, QSize widget, QSize view) const;

  private:
    QSize m_requested;
};

}  // namespace kinemo::widget
