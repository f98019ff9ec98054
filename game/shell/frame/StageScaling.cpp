/*
 * Pure size arithmetic, with no widget involved: fittedRect centres the size that fittedSize
 * returns, and cornerShift turns a growth of the picture into the offset of one panel.
 */
#include "frame/StageScaling.h"

#include <algorithm>
#include <cmath>

namespace lexova {

QSize fittedSize(QSize picture, QSize client) {
    // Handed back as it is, which also keeps a zero width or height out of the divisions below.
    if (picture.isEmpty()) return picture;
    const double scale =
        std::max(1.0, std::min(static_cast<double>(client.width()) / picture.width(),
                               static_cast<double>(client.height()) / picture.height()));
    // Never a pixel wider or taller than the client area for a rounding error.
    constexpr double kRounding = 1e-9;
    // 800 x 600 in 1920 x 1080 gives the ratios 2.4 and 1.8; the smaller one wins, so 1440 x 1080.
    return {static_cast<int>(std::floor(picture.width() * scale + kRounding)),
            static_cast<int>(std::floor(picture.height() * scale + kRounding))};
}

QRect fittedRect(QSize picture, QSize client) {
    const QSize shown = fittedSize(picture, client);
    return {(client.width() - shown.width()) / 2, (client.height() - shown.height()) / 2,
            shown.width(), shown.height()};
}

QPointF cornerShift(const QRectF& panel, QSizeF picture, QSizeF growth) {
    const QPointF centre = panel.center();
    // A centre exactly on the middle line does not count as right or bottom, so that panel stays
    // put.
    return {centre.x() > picture.width() / 2 ? growth.width() : 0.0,
            centre.y() > picture.height() / 2 ? growth.height() : 0.0};
}

}  // namespace lexova
