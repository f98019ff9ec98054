/*
 * Turns dialog units into pixels by measuring the font once and scaling coordinates by that
 * measure.
 */
#include "dialogs/DialogUnits.h"

#include <QFontMetrics>

namespace kinemo::dialogs {

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters' advance over 26 is twice the average width; adding 1 before halving rounds
    // it: 338 gives 13, then 14 / 2 = 7.
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = metrics.height();
}

QRect CDialogUnits::Rect(int x, int y, int width, int height) const {
    // Multiplying before dividing keeps the fraction: 7 units at a base of 6 give 42 / 4 = 10, not
    // 6.
    return {x * m_baseX / 4, y * m_baseY / 8, width * m_baseX / 4, height * m_baseY / 8};
}

QSize CDialogUnits::Size(int width, int height) const {
    return {width * m_baseX / 4, height * m_baseY / 8};
}

}  // namespace kinemo::dialogs
