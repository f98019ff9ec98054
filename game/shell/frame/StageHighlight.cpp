#include "frame/StageHighlight.h"

#include <QPainter>
#include <algorithm>

namespace lexova {

namespace {
// Yellow on a dark edge, to stand out on the sky, the water and the pale word boards alike.
const QColor ringColour(255, 230, 0);
const QColor edgeColour(40, 40, 60);
constexpr double ringWidth = 3;  // stage pixels, and never thinner than 3 screen pixels
constexpr double ringGap = 3;    // between the piece and the ring, in stage pixels
}  // namespace

StageHighlight::StageHighlight(QWidget* stage, QSize stageSize)
    : QWidget(stage), stageSize_(stageSize) {
    setObjectName(QStringLiteral("StageHighlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void StageHighlight::ring(std::vector<QRect> pieces) {
    if (pieces.empty() && rings_.empty()) return;
    rings_ = std::move(pieces);
    if (rings_.empty()) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

QRectF StageHighlight::mapped(const QRect& stageRect) const {
    const double sx = static_cast<double>(width()) / stageSize_.width();
    const double sy = static_cast<double>(height()) / stageSize_.height();
    return QRectF(stageRect.x() * sx, stageRect.y() * sy, stageRect.width() * sx,
                  stageRect.height() * sy);
}

void StageHighlight::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::max(1.0, static_cast<double>(width()) / stageSize_.width());
    const double pen = ringWidth * scale;
    const double gap = ringGap * scale + pen / 2;
    painter.setBrush(Qt::NoBrush);
    for (const QRect& piece : rings_) {
        const QRectF at = mapped(piece).adjusted(-gap, -gap, gap, gap);
        painter.setPen(QPen(edgeColour, pen + 2 * scale));
        painter.drawRoundedRect(at, 2 * pen, 2 * pen);
        painter.setPen(QPen(ringColour, pen));
        painter.drawRoundedRect(at, 2 * pen, 2 * pen);
    }
}

}  // namespace lexova
