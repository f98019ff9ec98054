/*
 * Renders the embedded SVG drawings to fixed-size images and paints the title picture from shapes,
 * text and one of those drawings. The three picture functions render on first use and then return
 * the same image for the life of the process, while the icon is built anew on each call. Text and
 * pixmaps need a running QGuiApplication, so the title picture and the icon cannot be asked for
 * before there is one.
 */
#include "resources/Resources.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace kinemo::resources {

namespace {

QImage RenderSvg(const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the drawing need not cover every pixel.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/kinemo/") + name);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

QFont TitleFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Comic Neue"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage DrawTitle() {
    QImage image(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The inset leaves room for the 2-pixel pen, which straddles the edge: the right edge lies at
    // 2.5 + 379 = 381.5, so the line ends at 382.5, inside the 384 pixels.
    const QRectF panel(2.5, 2.5, kTitleWidth - 5, kTitleHeight - 5);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xff, 0xf4, 0xc2));
    p.drawRoundedRect(panel, 14, 14);
    // Ground for the cast to stand on.
    QPainterPath ground;
    ground.addRoundedRect(panel, 14, 14);
    // The clip follows the panel's round corners, and restore lifts it again for the text and
    // badge. The green rectangle may therefore run past the bottom of the image.
    p.save();
    p.setClipPath(ground);
    p.fillRect(QRectF(0, 140, kTitleWidth, kTitleHeight), QColor(0x9c, 0xd6, 0x7a));
    p.restore();

    p.setPen(QColor(0x1d, 0x4e, 0x89));
    p.setFont(TitleFont(50, true));
    p.drawText(QRectF(18, 6, 260, 62), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kinemo"));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setFont(TitleFont(15, true));
    p.drawText(QRectF(22, 62, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Animation Control"));

    // The version in a round badge.
    const QRectF badge(282, 14, 70, 70);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xe8, 0x41, 0x3c));
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    p.setFont(TitleFont(30, true));
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("1.5"));

    // The cast of bitmap 202, drawn from its vector source at the larger size.
    QSvgRenderer figures(QStringLiteral(":/kinemo/figures.svg"));
    // At 1.3 times its size the drawing takes 248.3 by 89.7 pixels, so it ends at 76 + 89.7 =
    // 165.7, just above the panel's bottom edge at 168.5.
    figures.render(&p, QRectF(16, 76, 191 * 1.3, 69 * 1.3));
    return image;
}

}  // namespace

const QImage& FiguresPicture() {
    static const QImage image =
        RenderSvg(QStringLiteral("figures.svg"), kFiguresWidth, kFiguresHeight);
    return image;
}

const QImage& ToolboxPicture() {
    static const QImage image =
        RenderSvg(QStringLiteral("toolbox.svg"), kToolboxWidth, kToolboxHeight);
    return image;
}

const QImage& TitlePicture() {
    static const QImage image = DrawTitle();
    return image;
}

QIcon ControlIcon() {
    QIcon icon;
    // One pixmap per size, each rendered from the vector source, so that QIcon need not scale a
    // single bitmap.
    for (int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(RenderSvg(QStringLiteral("icon.svg"), size, size)));
    return icon;
}

}  // namespace kinemo::resources
