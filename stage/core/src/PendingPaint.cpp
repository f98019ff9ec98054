/*
 * Hands the collected changes to the painter as one plan, whole stage or rectangles, then forgets
 * them.
 */
#include "kinemo_core/PendingPaint.h"

namespace kinemo {

PaintPlan PendingPaint::Take(bool scrolling) {
    PaintPlan plan;
    if (WholeStagePending(scrolling)) {
        plan.kind = PaintKind::WholeStage;
        m_whole = false;
    } else {
        plan.kind = PaintKind::Rectangles;
        plan.rects = m_rects;
    }
    Forget();
    return plan;
}

}  // namespace kinemo
