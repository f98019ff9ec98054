/*
 * Turns Qt mouse presses into the arguments of onMouseDown and redraws the picture whenever the
 * button changes size. A press is left to QToolButton only while neither a handler nor
 * pressSelects is set.
 */
#include "frame/PictureButton.h"

#include <QMouseEvent>

#include "art/Art.h"
#include "runtime/Twips.h"

namespace lexova {

namespace {
short buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The codes add up: shift and alt held together give 1 + 4 = 5.
short shiftCode(Qt::KeyboardModifiers modifiers) {
    return static_cast<short>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                              (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}
}  // namespace

PictureButton::PictureButton(QWidget* parent, const QString& picture, const QString& toolTip)
    : QToolButton(parent), picture_(picture) {
    setToolTip(toolTip);
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(false);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (!pressSelects_ && !onMouseDown) {
        QToolButton::mousePressEvent(event);
        return;
    }
    // From here on the base class never sees the press, so a mouse click on such a button emits no
    // clicked() signal.
    if (pressSelects_ && isCheckable()) setChecked(true);
    if (onMouseDown) {
        const QPointF at = event->position();
        onMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                    static_cast<float>(at.x() * rt::TwipsPerPixelX()),
                    static_cast<float>(at.y() * rt::TwipsPerPixelY()));
    }
    event->accept();
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    // Three pixels on each side stay free for the button's edge: a 40 x 30 button gets a 34 x 24
    // picture.
    const QSize inner = size() - QSize(6, 6);
    setIconSize(inner);
    setIcon(QIcon(art::render(picture_, inner)));
}

}  // namespace lexova
