/*
 * Collects captioned thumbnails in memory and paints them into a grid when saved. Adding a frame
 * also writes the full-size image at once if a folder was given, so those files exist even if the
 * sheet is never saved.
 */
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

Filmstrip::Filmstrip(QString frameFolder) : frameFolder_(std::move(frameFolder)) {
    if (!frameFolder_.isEmpty()) QDir().mkpath(frameFolder_);
}

void Filmstrip::add(const QImage& frame, int tick) {
    add(frame, QStringLiteral("tick %1").arg(tick));
}

void Filmstrip::add(const QImage& frame, const QString& caption) {
    if (!frameFolder_.isEmpty()) {
        // Numbered by the thumbnails held so far, so this must come before the push: the first
        // frame is 0000.
        frame.save(QStringLiteral("%1/frame-%2.png")
                       .arg(frameFolder_)
                       .arg(frames_.size(), 4, 10, QLatin1Char('0')));
    }
    frames_.push_back(
        {frame.scaled(kCellWidth, kCellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
         caption});
}

bool Filmstrip::save(const QString& file) const {
    if (frames_.empty()) return false;
    // Rounds up so that a part-filled row gets its space: 9 frames give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((frames_.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellWidth, rows * (kCellHeight + kCaption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < frames_.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kCellWidth;
        // Frame 9 lands in column 1, row 1, at x 240 and y 198.
        const int y = static_cast<int>(i / kColumns) * (kCellHeight + kCaption);
        painter.drawImage(x, y, frames_[i].image);
        painter.drawText(QRect(x, y + kCellHeight, kCellWidth, kCaption), Qt::AlignCenter,
                         frames_[i].caption);
    }
    // The painter must let go of the sheet before it is written.
    painter.end();
    QDir().mkpath(QFileInfo(file).absolutePath());
    return sheet.save(file);
}

}  // namespace lexova::programtest
