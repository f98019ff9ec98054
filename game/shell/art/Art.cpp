#include "art/Art.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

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
    renderer.render(&painter);
    return pixmap;
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) icon.addPixmap(render(QStringLiteral("icon"), {side, side}));
    return icon;
}

}  // namespace lexova::art
