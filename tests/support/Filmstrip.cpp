#include "Filmstrip.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace lexova::programtest {

namespace {
constexpr int kColumns = 8;
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 180;
constexpr int kCaption = 18;
}  // namespace

void Filmstrip::add(const QImage& frame, int tick) {
    frames_.push_back(
        {frame.scaled(kCellWidth, kCellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
         tick});
}

bool Filmstrip::save(const QString& file) const {
    if (frames_.empty()) return false;
    const int rows = static_cast<int>((frames_.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellWidth, rows * (kCellHeight + kCaption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < frames_.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kCellWidth;
        const int y = static_cast<int>(i / kColumns) * (kCellHeight + kCaption);
        painter.drawImage(x, y, frames_[i].image);
        painter.drawText(QRect(x, y + kCellHeight, kCellWidth, kCaption), Qt::AlignCenter,
                         QStringLiteral("tick %1").arg(frames_[i].tick));
    }
    painter.end();
    QDir().mkpath(QFileInfo(file).absolutePath());
    return sheet.save(file);
}

}  // namespace lexova::programtest
