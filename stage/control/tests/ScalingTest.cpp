// A control whose container gives it another size than the stage's: the whole view drawn scaled
// to fill the widget, positions of the mouse and of taps mapped back to stage pixels, and
// resize requests that leave a scaled widget alone until the stage's own size changes.
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QTest>
#include <memory>

#include "support/Files.h"
#include "support/Harness.h"

namespace kinemo::test {
namespace {

// The mask clears the alpha byte, which qRgb always sets to 255, so the result can be compared
// with grabbed pixels masked the same way.
QRgb Colour(const Rgb& c) { return qRgb(c.r, c.g, c.b) & 0xFFFFFF; }

// One step right adds 3 to the index and one step down adds 5, modulo 256, so a picture drawn one
// pixel off shows other indices everywhere.
std::uint8_t Background(int x, int y) { return static_cast<std::uint8_t>((x * 3 + y * 5) % 256); }

// Two 10 x 10 frames; index 7 (the top-left pixel) is the key colour.
std::uint8_t Sheet(int x, int y) {
    // The test on x % 10 puts the key-colour holes at the same places in both frames, while 100 +
    // x + y makes the second frame's other pixels 10 higher than the first's. Those values run up
    // to 128 and never reach 7.
    return (x % 10 + y) % 3 == 0 ? 7 : static_cast<std::uint8_t>(100 + x + y);
}

// Arguments in the order the event declares them; the defaulted comparison lets EXPECT_EQ take
// whole values.
struct MouseArgs {
    short button, shift, x, y;
    bool operator==(const MouseArgs&) const = default;
};

// Reduces recorded events to an id and arguments in declared order. The recorded list holds the
// last argument first, so args[3] is the button and args[0] is y. An event without exactly four
// arguments, such as a click, gets all zeros.
std::vector<std::pair<DISPID, MouseArgs>> MouseEvents(const std::vector<RecordedEvent>& events) {
    std::vector<std::pair<DISPID, MouseArgs>> mouse;
    for (const RecordedEvent& e : events) {
        if (e.id == DISPID_Timer) continue;
        if (e.args.size() == 4)
            mouse.push_back(
                {e.id, {e.args[3].iVal, e.args[2].iVal, e.args[1].iVal, e.args[0].iVal}});
        else
            mouse.push_back({e.id, {}});
    }
    return mouse;
}

class ScaledStage : public testing::Test {
  protected:
    // The pictures are written with this palette, so an index from Background or Sheet looked up
    // here gives the colour expected on the widget.
    const std::vector<Rgb> palette = TestPalette();

    void SetUp() override {
        WriteBmp(TempPath("scaled-bg.bmp"), 64, 48, palette, Background);
        WriteBmp(TempPath("scaled-sheet.bmp"), 20, 10, palette, Sheet);
    }

    // A failed ASSERT leaves only this helper, not the calling test. The view is as large as the
    // picture, so stage and picture coordinates agree.
    void LoadView() {
        ASSERT_EQ(h.Call("LoadScrollingBackground",
                         {T(TempPath("scaled-bg.bmp")), B(false), S(64), S(48)})
                      .iVal,
                  -1);
    }

    // Every pixel of `image` shows the stage pixel `stage(x, y)` names; with `slack`, a pixel on
    // the edge between two stage pixels may show either.
    void ExpectScaled(const QImage& image, const std::function<std::uint8_t(int, int)>& stage,
                      int slack) {
        // Stage pixels per widget pixel, 0.5 for a widget 128 wide.
        const double sx = 64.0 / image.width();
        const double sy = 48.0 / image.height();
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb seen = image.pixel(x, y) & 0xFFFFFF;
                // The widget pixel's centre decides its stage pixel. At width 128, x = 127 gives
                // 63.75, so 63. At width 115, x = 57 gives 57.5 * 64 / 115 = 32, exactly on an
                // edge, where rounding may choose either neighbour; hence the slack.
                const int cx = static_cast<int>((x + 0.5) * sx);
                const int cy = static_cast<int>((y + 0.5) * sy);
                bool found = false;
                for (int dy = -slack; dy <= slack && !found; ++dy)
                    for (int dx = -slack; dx <= slack && !found; ++dx) {
                        // Keeps the neighbours tried at the border inside the 64 x 48 stage.
                        const int px = std::clamp(cx + dx, 0, 63);
                        const int py = std::clamp(cy + dy, 0, 47);
                        found = seen == Colour(palette[stage(px, py)]);
                    }
                // Counts every wrong pixel but describes only the first five, so a wholly wrong
                // picture doesn't flood the log.
                if (!found && wrong++ < 5) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
    }

    // Touch events reach only widgets of a window on the screen.
    void ShowParent() {
        h.parent.resize(200, 150);
        h.parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.parent));
    }

    ControlHarness h;
};

TEST_F(ScaledStage, TheWholeViewFillsTheWidget) {
    LoadView();
    // The control starts at 1:1, so the scaling below comes only from the resizes.
    ASSERT_EQ(h.Widget()->size(), QSize(64, 48));
    struct Case {
        QSize widget;
        int slack;  // 0 where every stage pixel becomes a whole block of widget pixels
    };
    for (const Case c :
         {Case{{128, 96}, 0}, Case{{192, 144}, 0}, Case{{115, 86}, 1}, Case{{82, 61}, 1}}) {
        SCOPED_TRACE(testing::Message() << c.widget.width() << "x" << c.widget.height());
        h.Widget()->resize(c.widget);
        ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
        const QImage image = h.Grab();
        ASSERT_EQ(image.size(), c.widget);
        ExpectScaled(image, Background, c.slack);
    }
}

TEST_F(ScaledStage, ChangedRectanglesReachTheScreenScaled) {
    // Fixed mode: only the sprite's old and new places are asked to repaint, in widget pixels.
    ASSERT_EQ(h.Call("LoadBackground", {T(TempPath("scaled-bg.bmp")), B(false)}).iVal, -1);
    ASSERT_EQ(h.Call("CreateSprite", {T(TempPath("scaled-sheet.bmp")), S(10), S(10)}).iVal, 1);
    h.Widget()->resize(128, 96);
    ShowParent();
    // Pending events are processed first so that the requested repaint is on the surface before it
    // is read. Reading the window rather than h.Grab() shows what the partial repaint really left
    // there.
    const auto screen = [this] {
        QCoreApplication::processEvents();
        return h.parent.screen()
            ->grabWindow(h.parent.winId())
            .toImage()
            .copy(h.Widget()->geometry())
            .convertToFormat(QImage::Format_RGB32);
    };
    // Builds the expected stage: the second frame (hence 10 + x - left) over the background, which
    // shows through at index 7. With the sprite at (13, 17), stage pixel (13, 17) reads Sheet(10,
    // 0) = 7 and shows background, while (14, 17) reads Sheet(11, 0) = 111.
    const auto withSpriteAt = [](int left, int top) {
        return [=](int x, int y) -> std::uint8_t {
            if (x >= left && x < left + 10 && y >= top && y < top + 10) {
                const std::uint8_t s = Sheet(10 + x - left, y - top);
                if (s != 7) return s;
            }
            return Background(x, y);
        };
    };
    ASSERT_EQ(h.Call("MoveSprite", {S(1), S(13), S(17), S(1)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    ExpectScaled(screen(), withSpriteAt(13, 17), 0);
    ASSERT_EQ(h.Call("MoveSprite", {S(1), S(41), S(3), S(1)}).iVal, -1);
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    // The whole view is compared, so remains of the sprite at (13, 17) would fail here too.
    ExpectScaled(screen(), withSpriteAt(41, 3), 0);
}

TEST_F(ScaledStage, ReloadsOfTheSameSizeKeepTheContainersSize) {
    LoadView();
    // Taken after the first load, so requests made by that load don't count.
    const size_t asked = h.resizeRequests.size();
    h.Widget()->resize(115, 86);
    LoadView();  // a background loaded again at the same size
    EXPECT_EQ(h.Widget()->size(), QSize(115, 86));
    h.Put("Width", S(64));
    EXPECT_EQ(h.Widget()->size(), QSize(115, 86));
    EXPECT_EQ(h.resizeRequests.size(), asked);
    // The stage's own size changes: the control asks for it, and shows it 1:1 again.
    h.Put("Width", S(32));
    EXPECT_EQ(h.resizeRequests.back(), std::make_pair(32, 48));
    EXPECT_EQ(h.Widget()->size(), QSize(32, 48));
    ASSERT_EQ(h.Call("UpdateStage").iVal, -1);
    const QImage image = h.Grab();
    // Background(31, 47) is (93 + 235) % 256 = 72; finding it in the widget's last pixel shows
    // that nothing is scaled any more.
    EXPECT_EQ(image.pixel(31, 47) & 0xFFFFFF, Colour(palette[Background(31, 47)]));
}

// A widget size, a position in widget pixels and the stage pixel expected for it.
struct MappingCase {
    QSize widget;
    QPoint at;
    QPoint stage;
};

// Positions scale from the pixel's corner and round down, unlike the centres in ExpectScaled: at
// width 115, x = 57 gives 57 * 64 / 115 = 31.7, so 31, where the centre would give 32.
const MappingCase kMappings[] = {
    {{64, 48}, {1, 1}, {1, 1}},       {{64, 48}, {63, 47}, {63, 47}},
    {{115, 86}, {1, 1}, {0, 0}},      {{115, 86}, {114, 85}, {63, 47}},
    {{115, 86}, {57, 43}, {31, 24}},  {{115, 86}, {2, 1}, {1, 0}},
    {{128, 96}, {127, 95}, {63, 47}}, {{128, 96}, {5, 6}, {2, 3}},
    {{82, 61}, {81, 60}, {63, 47}},   {{82, 61}, {41, 30}, {32, 23}},
};

TEST_F(ScaledStage, MousePositionsAreStagePixels) {
    LoadView();
    for (const MappingCase& c : kMappings) {
        SCOPED_TRACE(testing::Message() << c.widget.width() << "x" << c.widget.height() << " at "
                                        << c.at.x() << "," << c.at.y());
        h.Widget()->resize(c.widget);
        h.events.clear();
        QTest::mousePress(h.Widget(), Qt::RightButton, Qt::ShiftModifier, c.at);
        QTest::mouseMove(h.Widget(), c.at);
        QTest::mouseRelease(h.Widget(), Qt::RightButton, Qt::ShiftModifier, c.at);
        const MouseArgs expected{2, 1, static_cast<short>(c.stage.x()),
                                 static_cast<short>(c.stage.y())};
        for (const auto& [id, args] : MouseEvents(h.events)) {
            if (id == DISPID_CLICK) continue;
            // The move is sent without a held button, so only its position is compared.
            const MouseArgs seen =
                id == DISPID_MOUSEMOVE ? MouseArgs{2, 1, args.x, args.y} : args;  // buttons held
            EXPECT_EQ(seen, expected);
        }
        // The loop above would pass with no events at all; these counts rule that out.
        EXPECT_EQ(h.CountEvents(DISPID_MOUSEDOWN), 1);
        EXPECT_EQ(h.CountEvents(DISPID_MOUSEUP), 1);
    }
}

TEST_F(ScaledStage, ATapIsALeftClickAtTheStagePixel) {
    LoadView();
    ShowParent();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const MappingCase& c : kMappings) {
        SCOPED_TRACE(testing::Message() << c.widget.width() << "x" << c.widget.height() << " at "
                                        << c.at.x() << "," << c.at.y());
        h.Widget()->resize(c.widget);
        h.events.clear();
        // Two taps on the same place are two clicks: a child taps again when nothing seems to
        // happen.
        for (int tap = 0; tap < 2; ++tap) {
            // The temporary sequence sends its event when destroyed at the end of the statement,
            // so press and release arrive separately.
            QTest::touchEvent(h.Widget(), screen.get()).press(0, c.at, h.Widget());
            QTest::touchEvent(h.Widget(), screen.get()).release(0, c.at, h.Widget());
        }
        const MouseArgs left{1, 0, static_cast<short>(c.stage.x()),
                             static_cast<short>(c.stage.y())};
        const std::vector<std::pair<DISPID, MouseArgs>> expected = {
            {DISPID_MOUSEDOWN, left}, {DISPID_MOUSEUP, left}, {DISPID_CLICK, {}},
            {DISPID_MOUSEDOWN, left}, {DISPID_MOUSEUP, left}, {DISPID_CLICK, {}}};
        // The exact list also rules out extra moves and a double click in place of the second tap.
        EXPECT_EQ(MouseEvents(h.events), expected);
    }
}

TEST_F(ScaledStage, AFingerThatMovesOffTheControlMakesNoClick) {
    LoadView();
    ShowParent();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(h.Widget(), screen.get()).press(0, QPoint(10, 10), h.Widget());
    QTest::touchEvent(h.Widget(), screen.get()).move(0, QPoint(30, 20), h.Widget());
    // x = 90 is beyond the 64-pixel-wide control but within the parent; the release must still
    // arrive as a mouse-up, without a click.
    QTest::touchEvent(h.Widget(), screen.get()).release(0, QPoint(90, 20), h.Widget());
    // Takes the ids unfiltered, so any additional event fails the comparison.
    const std::vector<DISPID> ids = [&] {
        std::vector<DISPID> seen;
        for (const RecordedEvent& e : h.events) seen.push_back(e.id);
        return seen;
    }();
    const std::vector<DISPID> expected = {DISPID_MOUSEDOWN, DISPID_MOUSEMOVE, DISPID_MOUSEUP};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(MouseEvents(h.events)[1].second, (MouseArgs{1, 0, 30, 20}));
}

}  // namespace
}  // namespace kinemo::test
