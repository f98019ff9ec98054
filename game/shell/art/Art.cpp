/*
 * Renders SVG drawings from the program's resources into transparent pixmaps and assembles the
 * window icon from four of them.
 */
#include "art/Art.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence this helper at file scope.
static void initShellArt() { Q_INIT_RESOURCE(shell_art); }

namespace lexova::art {

QPixmap render(const QString& name, QSize size) {
    static const bool initialised = (initShellArt(), true);
    (void)initialised;
    QSvgRenderer renderer(QStringLiteral(":/lexova/shell/") + name + QStringLiteral(".svg"));
    if (!renderer.isValid() || size.isEmpty()) return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the drawing's proportions: centre it in the space given.
    QSizeF drawn = renderer.viewBoxF().size();
    // A 100 x 50 drawing in a 64 x 64 space becomes 64 x 32, with its corner at (0, 16).
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    renderer.render(&painter, QRectF(corner, drawn));
    return pixmap;
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) icon.addPixmap(render(QStringLiteral("icon"), {side, side}));
    return icon;
}

}  // namespace lexova::art
