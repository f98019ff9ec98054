/*
 * Converts points, regions and rectangles between widget and stage coordinates. Scaled decides for
 * every mapping whether it is the identity or a stretch by the ratio of the two sizes, and it
 * depends on the size last stored by NoteRequest. Positions round down, while areas round outwards
 * so that a repaint misses no pixel.
 */
#include "widget/StageView.h"

#include <cmath>
#include <cstdint>

namespace kinemo::widget {

namespace {

// floor(a * b / c) for c > 0, also for negative a.
int FloorMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Integer division rounds towards zero, so negatives are rounded by hand: -7 / 2 gives -((7 +
    // 1) / 2) = -4.
    const std::int64_t n = a * b;
    return static_cast<int>(n >= 0 ? n / c : -((-n + c - 1) / c));
}

// ceil(a * b / c) for c > 0.
int CeilMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) { return -FloorMulDiv(-a, b, c); }

}  // namespace

bool CStageView::NoteRequest(QSize size) {
    if (size == m_requested) return false;
    m_requested = size;
    return true;
}

bool CStageView::Scaled(QSize widget, QSize view) const {
    // Treating empty sizes as unscaled also keeps zero out of the divisors in the mappings.
    return widget != m_requested && !widget.isEmpty() && !view.isEmpty();
}

QTransform CStageView::ToWidget(QSize widget, QSize view) const {
    if (!Scaled(widget, view)) return {};
    return QTransform::fromScale(static_cast<double>(widget.width()) / view.width(),
                                 static_cast<double>(widget.height()) / view.height());
}

QPoint CStageView::ToStage(QPointF at, QSize widget, QSize view) const {
    // Floor comes before the cast, which would turn -0.5 into pixel 0 instead of -1.
    const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (!Scaled(widget, view)) return pixel;
    return {FloorMulDiv(pixel.x(), view.width(), widget.width()),
            FloorMulDiv(pixel.y(), view.height(), widget.height())};
}

// Both mappings below take one pixel more on every side: painting samples pixel centres, so a
// pixel on the edge may come from either neighbour.
QRegion CStageView::ToStage(const QRegion& region, QSize widget, QSize view) const {
    if (!Scaled(widget, view)) return region;
    QRegion stage;
    for (const QRect& r : region) {
        // Both corners are inclusive, as is the QRect built from them.
        const QPoint first = ToStage(r.topLeft(), widget, view) - QPoint(1, 1);
        const QPoint last = ToStage(r.bottomRight(), widget, view) + QPoint(1, 1);
        stage += QRect(first, last);
    }
    return stage;
}

QRect CStageView::ToWidget(const QRect& stageRect, QSize widget, QSize view) const {
    if (!Scaled(widget, view) || stageRect.isEmpty()) return stageRect;
    const int left = FloorMulDiv(stageRect.x(), widget.width(), view.width()) - 1;
    const int top = FloorMulDiv(stageRect.y(), widget.height(), view.height()) - 1;
    // With a view 800 wide in a widget 1200 wide, stage columns 10 to 14 give left 15 - 1 = 14 and
    // right 23 + 1 = 24, a width of 10.
    const int right =
        CeilMulDiv(stageRect.x() + stageRect.width(), widget.width(), view.width()) + 1;
    const int bottom =
        CeilMulDiv(stageRect.y() + stageRect.height(), widget.height(), view.height()) + 1;
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace kinemo::widget
