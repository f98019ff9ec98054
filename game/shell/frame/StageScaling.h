#pragma once
// How a window shows a picture of a fixed size (the stage, the menu's picture) in a client area
// larger than it: maximised, in full screen or resized by the user. The picture is drawn at the
// largest scale at which it fits whole, its shape kept, centred; never below its own size, so a
// window of the picture's size (or a smaller one, which crops it) is laid out as ever. What
// floats over the stage keeps its size and its distance from the stage corner nearest to it.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace lexova {

// The picture's size on screen: scaled up to fit the client area, or its own size.
QSize fittedSize(QSize picture, QSize client);

// Where the fitted picture lies, centred in the client area (the offset may be negative).
QRect fittedRect(QSize picture, QSize client);

// How far a panel that lies at `panel` over a picture of `picture` size (in the picture's own
// coordinates) moves when the picture grows by `growth`: with the picture's right and bottom
// edges where its centre lies on that side, not at all where it lies on the left or top.
QPointF cornerShift(const QRectF& panel, QSizeF picture, QSizeF growth);

}  // namespace lexova
