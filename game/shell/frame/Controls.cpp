/*
 * Converts twips to pixel geometry and creates the controls that the panels are built from. Both
 * placeTwips() forms end in one conversion, and panel() extends frame() with its own palette and
 * style sheet.
 */
#include "frame/Controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <cmath>

#include "frame/PictureButton.h"
#include "runtime/Twips.h"

namespace lexova {

void placeTwips(QWidget* control, double left, double top, double width, double height) {
    const double tx = rt::TwipsPerPixelX();
    const double ty = rt::TwipsPerPixelY();
    // Positions round down while sizes round to the nearest pixel: at 15 twips per pixel, a left
    // of 100 gives 6 and a width of 100 gives 7.
    control->setGeometry(
        static_cast<int>(std::floor(left / tx)), static_cast<int>(std::floor(top / ty)),
        static_cast<int>(std::lround(width / tx)), static_cast<int>(std::lround(height / ty)));
}

void placeTwips(QWidget* control, const TwipsRect& r) {
    placeTwips(control, r.left, r.top, r.width, r.height);
}

namespace controls {

QFont sansSerif12() {
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QGroupBox* frame(QWidget* parent, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setAutoFillBackground(true);
    return box;
}

// The panels float over the stage in the ordinary light colours, not the window's black.
QGroupBox* panel(QWidget* window) {
    QGroupBox* box = frame(window, {});
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE8));
    // An explicit palette keeps the box from inheriting the black that the window sets on itself.
    box->setPalette(light);
    box->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #9a9488; border-radius: 4px; background: #fffdf7; }"
        "QToolButton:checked { border: 2px solid #1d2a3a; background: #ffd84d; }"));
    return box;
}

PictureButton* pictureOption(QWidget* parent, const QString& picture, const QString& toolTip,
                             QButtonGroup* group, int index) {
    auto* button = new PictureButton(parent, picture, toolTip);
    button->setCheckable(true);
    // The index becomes the button's id, by which the group's signals can report it.
    group->addButton(button, index);
    return button;
}

}  // namespace controls
}  // namespace lexova
