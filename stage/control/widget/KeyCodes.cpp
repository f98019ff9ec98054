/*
 * Translates Qt's keys, modifiers and mouse buttons into the numbers carried by the stock events.
 * Keys go through range rules first and then a table, while modifiers and buttons become bits. The
 * functions keep no state; the control tracks held buttons itself by combining the button bits.
 */
#include "widget/KeyCodes.h"

#include <QKeyEvent>

namespace kinemo::widget {

namespace {

struct KeyPair {
    int qtKey;
    short virtualKey;
};

// Holds just the keys that no range rule covers. Several Qt keys may share one code, as Tab and
// Backtab do; the scan takes the first match on qtKey.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 0x08},    {Qt::Key_Tab, 0x09},         {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},        {Qt::Key_Return, 0x0D},      {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},        {Qt::Key_Control, 0x11},     {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},        {Qt::Key_CapsLock, 0x14},    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},        {Qt::Key_PageUp, 0x21},      {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},          {Qt::Key_Home, 0x24},        {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},           {Qt::Key_Right, 0x27},       {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},        {Qt::Key_Insert, 0x2D},      {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},         {Qt::Key_NumLock, 0x90},     {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Equal, 0xBB},       {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

}  // namespace

short VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Must come before the plain digit test, which would also match: keypad 5 gives 0x65, the main
    // row's 5 gives 0x35.
    if (event.modifiers() & Qt::KeypadModifier && key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<short>(0x60 + (key - Qt::Key_0));  // numeric keypad 0..9
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<short>(key);  // same codes as ASCII upper case and digits
    // Both sets of codes are consecutive, so F1 gives 0x70 and F24 gives 0x87.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(0x70 + (key - Qt::Key_F1));
    for (const KeyPair& pair : kKeys)
        if (pair.qtKey == key) return pair.virtualKey;
    // An unlisted key yields 0, and the control still fires its key event with that code.
    return 0;
}

short ShiftState(Qt::KeyboardModifiers modifiers) {
    short shift = 0;
    // The bits add up: Shift with Ctrl gives 3.
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

short ButtonValue(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            // The control's press and release handlers take 0 as a button to ignore.
            return 0;
    }
}

}  // namespace kinemo::widget
