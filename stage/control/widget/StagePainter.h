#pragma once
// Puts rectangles of the 8-bit stage buffer on the screen through a 256-entry colour lookup,
// 1:1 and without smoothing. On a plain 32-bit raster surface (the usual window backing store)
// the lookup writes straight into the surface, inside the painter's clip; anywhere else (high
// DPI, transformed painters) it fills a pre-allocated 32-bit image that QPainter then draws with
// nearest-neighbour scaling, so the stage stays sharp.

#include <QImage>
#include <QRect>

#include "kinemo_core/ColorLookup.h"
#include "kinemo_core/Dib.h"

class QPainter;

namespace kinemo::widget {

class CStagePainter {
  public:
    // Call once per paint, before PaintRect: takes the stage's current colour table.
    void Begin(const CDIB& stage);
    // Paints the stage rectangle r (stage = widget coordinates), clipped to the stage.
    void PaintRect(QPainter& painter, const CDIB& stage, const QRect& r);

  private:
    bool PaintDirect(QPainter& painter, const CDIB& stage, const QRect& r);
    void PaintThroughImage(QPainter& painter, const CDIB& stage, const QRect& r);

    ArgbLookup m_lookup{};
    QImage m_frame;  // the fallback's 32-bit copy of the stage, allocated once per stage size
};

}  // namespace kinemo::widget
