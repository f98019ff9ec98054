#include "widget/StagePainter.h"

#include <QPaintEngine>
#include <QPainter>

namespace kinemo::widget {

namespace {

DirtyRect ToDirtyRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

void CStagePainter::Begin(const CDIB& stage) { m_lookup = BuildArgbLookup(stage); }

void CStagePainter::PaintRect(QPainter& painter, const CDIB& stage, const QRect& r) {
    const QRect clipped = r & QRect(0, 0, stage.GetWidth(), stage.GetHeight());
    if (clipped.isEmpty()) return;
    if (!PaintDirect(painter, stage, clipped)) PaintThroughImage(painter, stage, clipped);
}

bool CStagePainter::PaintDirect(QPainter& painter, const CDIB& stage, const QRect& r) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0) return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return false;
    auto* surface = static_cast<QImage*>(device);
    if (surface->devicePixelRatio() != 1.0 ||
        (surface->format() != QImage::Format_RGB32 &&
         surface->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) return false;
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    if (dx != transform.dx() || dy != transform.dy()) return false;

    // Only where the painter may paint: the system clip keeps siblings on top of the stage and
    // the parts outside the paint region untouched.
    QRegion allowed = QRegion(r.translated(dx, dy)) & surface->rect();
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) allowed &= systemClip;
    if (painter.hasClipping()) allowed &= painter.clipRegion().translated(dx, dy);
    // The stage may lie partly off the surface (a control placed at a negative offset): each
    // part is written from its own place on the surface.
    for (const QRect& part : allowed)
        ExpandToArgbAt(
            stage, m_lookup, ToDirtyRect(part.translated(-dx, -dy)),
            reinterpret_cast<std::uint32_t*>(surface->scanLine(part.top())) + part.left(),
            static_cast<std::size_t>(surface->bytesPerLine()));
    return true;
}

void CStagePainter::PaintThroughImage(QPainter& painter, const CDIB& stage, const QRect& r) {
    if (m_frame.width() != stage.GetWidth() || m_frame.height() != stage.GetHeight())
        m_frame = QImage(stage.GetWidth(), stage.GetHeight(), QImage::Format_RGB32);
    ExpandToArgb(stage, m_lookup, ToDirtyRect(r), reinterpret_cast<std::uint32_t*>(m_frame.bits()),
                 static_cast<std::size_t>(m_frame.bytesPerLine()));
    painter.drawImage(r, m_frame, r);
}

}  // namespace kinemo::widget
