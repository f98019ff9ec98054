/*
 * Paints a widget as a coloured cross-hatch on solid black.
 */
#include "frame/HatchShape.h"

#include <QPainter>

namespace lexova {

HatchShape::HatchShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void HatchShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The hatch brush leaves gaps, and WA_OpaquePaintEvent promises Qt that every pixel is
    // painted, so black goes first.
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect(), QBrush(hatchColour(), Qt::DiagCrossPattern));
}

}  // namespace lexova
