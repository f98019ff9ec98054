#pragma once
// What the control's window must repaint since its last paint, kept in one place: the stage
// rectangles that changed (the old and new places of sprites, restored areas), a paint of the
// whole stage asked for (the first paint, DrawFullStage), and a new view in the stage buffer of a
// scrolling stage (a load, a moved view), which the window shows only by a whole paint. The stage
// notes each change here; the paint takes the plan, and a tick whose changes the window already
// shows forgets them.
//
// The control keeps two things beside it that save painting, not decide it: the window's copy of
// the pixels it shows (widget/ShownStage.h: a changed rectangle whose pixels are already shown
// asks for no paint) and, in the stage, the scrolling view's damage (restoring only the damaged
// areas of the view instead of copying it whole at every tick).

#include <vector>

#include "kinemo_core/Geometry.h"

namespace kinemo {

enum class PaintKind { Placeholder, WholeStage, Rectangles };

struct PaintPlan {
    PaintKind kind = PaintKind::Placeholder;
    std::vector<DirtyRect> rects;  // for Rectangles, in list order
};

class PendingPaint {
  public:
    void Changed(const DirtyRect& r) { m_rects.push_back(r); }
    void WholeStage() { m_whole = true; }
    void NewView() { m_newView = true; }

    // Whether the next paint draws the whole stage: asked for, or a new view of a scrolling stage.
    bool WholeStagePending(bool scrolling) const { return m_whole || (scrolling && m_newView); }
    // Whether a whole paint was asked for (DrawFullStage, or no paint yet).
    bool WholeStageAsked() const { return m_whole; }
    const std::vector<DirtyRect>& Rects() const { return m_rects; }

    // The next paint of a loaded stage: the whole stage or the changed rectangles; afterwards
    // nothing is pending.
    PaintPlan Take(bool scrolling);
    // The window already shows the stage buffer as it is now: the changes and a new view are
    // shown (a whole paint asked for stays asked for).
    void Forget() {
        m_rects.clear();
        m_newView = false;
    }

  private:
    std::vector<DirtyRect> m_rects;
    bool m_whole = true;  // the first paint draws the whole stage
    bool m_newView = false;
};

}  // namespace kinemo
