// The stock events: mouse and keyboard input turned into Click, DblClick, KeyDown, KeyUp,
// MouseDown, MouseMove and MouseUp with pixel positions and the original button and shift values.
#include <gtest/gtest.h>

#include <QTest>

#include "support/Harness.h"

namespace kinemo::test {
namespace {

// Sends synthetic Qt input to the control and compares the events a ControlHarness records with
// the expected ids and arguments. Each test, or each row of its case table, builds its own
// harness, so the record holds only that input, in order. Ids() reduces the record to a sequence
// for order checks, while MouseArgs() turns one event into a Mouse that compares as a whole.
// Arguments are recorded last first, so every check here indexes them backwards.
struct Mouse {
    short button, shift, x, y;
    bool operator==(const Mouse&) const = default;
};

// The event passes button, shift, x, y, and the array holds them reversed: args[3] is the button
// and args[0] is y.
Mouse MouseArgs(const RecordedEvent& e) {
    EXPECT_EQ(e.args.size(), 4u);
    return {e.args[3].iVal, e.args[2].iVal, e.args[1].iVal, e.args[0].iVal};
}

// Mouse moves are dropped so that one recorded along the way cannot upset a comparison of presses,
// releases and clicks.
std::vector<DISPID> Ids(const std::vector<RecordedEvent>& events) {
    std::vector<DISPID> ids;
    for (const RecordedEvent& e : events)
        if (e.id != DISPID_MOUSEMOVE) ids.push_back(e.id);
    return ids;
}

TEST(StockEvents, ClickWithButtonAndShiftValues) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        short buttonValue, shiftValue;
    };
    // The shift value is a sum of bits: Shift 1, Ctrl 2, Alt 4, so Ctrl with Alt gives 6. The
    // middle button is 4, not 3.
    for (const Case c : {Case{Qt::LeftButton, Qt::NoModifier, 1, 0},
                         Case{Qt::RightButton, Qt::ShiftModifier, 2, 1},
                         Case{Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6}}) {
        ControlHarness h;
        QTest::mouseClick(h.Widget(), c.button, c.modifiers, QPoint(37, 121));
        const std::vector<DISPID> expected = {DISPID_MOUSEDOWN, DISPID_MOUSEUP, DISPID_CLICK};
        // Fatal, because the checks below index the first three events.
        ASSERT_EQ(Ids(h.events), expected);
        EXPECT_EQ(MouseArgs(h.events[0]), (Mouse{c.buttonValue, c.shiftValue, 37, 121}));
        EXPECT_EQ(MouseArgs(h.events[1]), (Mouse{c.buttonValue, c.shiftValue, 37, 121}));
        EXPECT_TRUE(h.events[2].args.empty());
    }
}

TEST(StockEvents, DoubleClickFiresDblClickInsteadOfTheSecondClick) {
    ControlHarness h;
    // What the window system delivers for a double click: the second press comes with a
    // double-click event.
    const QPoint at(5, 6);
    QTest::mousePress(h.Widget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(h.Widget(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(h.Widget(), Qt::LeftButton, Qt::NoModifier, at);
    // Built by hand so that the second press and the double-click event arrive separately;
    // sendEvent delivers it before returning, which keeps it ahead of the release.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, h.Widget()->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.Widget(), &doubleClick);
    QTest::mouseRelease(h.Widget(), Qt::LeftButton, Qt::NoModifier, at);
    // The double-click event adds DBLCLICK but no third MOUSEDOWN, and the release after it gives
    // MOUSEUP without a CLICK.
    const std::vector<DISPID> expected = {DISPID_MOUSEDOWN, DISPID_MOUSEUP,  DISPID_CLICK,
                                          DISPID_MOUSEDOWN, DISPID_DBLCLICK, DISPID_MOUSEUP};
    EXPECT_EQ(Ids(h.events), expected);
}

TEST(StockEvents, MouseMoveCarriesTheButtonsHeld) {
    ControlHarness h;
    QTest::mousePress(h.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(h.Widget(), QPoint(20, 30));
    QTest::mouseRelease(h.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    const auto move = std::find_if(h.events.begin(), h.events.end(),
                                   [](const RecordedEvent& e) { return e.id == DISPID_MOUSEMOVE; });
    ASSERT_NE(move, h.events.end());
    // The button value 1 is the left button still held during the move, and the position is the
    // new one, not that of the press.
    EXPECT_EQ(MouseArgs(*move), (Mouse{1, 0, 20, 30}));
}

TEST(StockEvents, KeysAsVirtualKeyCodes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        short keyCode, shift;
    };
    for (const Case c :
         {Case{Qt::Key_A, Qt::ControlModifier, 0x41, 2}, Case{Qt::Key_7, Qt::NoModifier, 0x37, 0},
          Case{Qt::Key_Left, Qt::ShiftModifier, 0x25, 1},
          Case{Qt::Key_Return, Qt::NoModifier, 0x0D, 0},
          Case{Qt::Key_F2, Qt::AltModifier, 0x71, 4}}) {
        ControlHarness h;
        QTest::keyClick(h.Widget(), c.key, c.modifiers);
        // The modifier keys come as key events of their own (0x10 shift, 0x11 ctrl, 0x12 alt).
        std::vector<RecordedEvent> keys;
        for (const RecordedEvent& e : h.events) {
            ASSERT_EQ(e.args.size(), 2u);
            // args[1] is the key code and args[0] the shift value. For Ctrl+A this drops the
            // events of 0x11 and leaves the down and up of 0x41.
            if (e.args[1].iVal < 0x10 || e.args[1].iVal > 0x12) keys.push_back(e);
        }
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].id, DISPID_KEYDOWN);
        EXPECT_EQ(keys[1].id, DISPID_KEYUP);
        for (const RecordedEvent& e : keys) {
            ASSERT_EQ(e.args.size(), 2u);
            EXPECT_EQ(e.args[1].iVal, c.keyCode) << c.key;
            EXPECT_EQ(e.args[0].iVal, c.shift) << c.key;
        }
    }
}

}  // namespace
}  // namespace kinemo::test
