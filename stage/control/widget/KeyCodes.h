#pragma once
// Keyboard and mouse values of the stock events, in the original platform's terms: virtual-key
// codes, button bits (left 1, right 2, middle 4) and shift bits (shift 1, ctrl 2, alt 4).

#include <Qt>

class QKeyEvent;

namespace kinemo::widget {

short VirtualKeyCode(const QKeyEvent& event);
short ShiftState(Qt::KeyboardModifiers modifiers);
short ButtonValue(Qt::MouseButton button);

}  // namespace kinemo::widget
