// Repaints of the control in a shown window: what a tick changed reaches the window's surface
// and, where the view stayed, nothing more. Each case compares the window's surface after the
// tick's repaint with a full paint of the control, pixel by pixel; a tick that changed nothing
// asks for no paint at all.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "support/Files.h"
#include "support/Harness.h"

namespace kinemo::test {
namespace {

constexpr int kViewWidth = 120;
constexpr int kViewHeight = 90;

// Counts the control's paint events and keeps the region of the last one.
class PaintWatch : public QObject {
  public:
    int paints = 0;
    QRegion lastRegion;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastRegion = static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

std::uint8_t Background(int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 3) % 256); }

// Two 16 x 16 frames; index 9 (the top-left pixel) is the key colour.
std::uint8_t Sheet(int x, int y) {
    return (x + y) % 4 == 0 ? 9 : static_cast<std::uint8_t>(200 + x % 16 + y % 8 + x / 16);
}

void WritePictures() {
    const std::vector<Rgb> palette = TestPalette();
    const std::vector<Rgb> reversed(palette.rbegin(), palette.rend());
    WriteBmp(TempPath("plain.bmp"), kViewWidth, kViewHeight, palette, Background);
    WriteBmp(TempPath("wide.bmp"), 240, 130, palette, Background);
    WriteBmp(TempPath("wide-other-colours.bmp"), 240, 130, reversed, Background);
    WriteBmp(TempPath("sheet.bmp"), 32, 16, palette, Sheet);
}

// A control in a shown window: a background, two sprites, one update, painted once.
class StageOnScreen {
  public:
    explicit StageOnScreen(bool scrolling) {
        WritePictures();
        h.Widget()->installEventFilter(&watch);
        if (scrolling)
            EXPECT_EQ(h.Call("LoadScrollingBackground",
                             {T(TempPath("wide.bmp")), B(false), S(kViewWidth), S(kViewHeight)})
                          .iVal,
                      -1);
        else
            EXPECT_EQ(h.Call("LoadBackground", {T(TempPath("plain.bmp")), B(false)}).iVal, -1);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(h.Call("CreateSprite", {T(TempPath("sheet.bmp")), S(16), S(16)}).iVal, i + 1);
        h.Call("MoveSprite", {S(1), S(10), S(10), S(0)});
        h.Call("MoveSprite", {S(2), S(60), S(40), S(1)});
        h.Call("UpdateStage");
        h.parent.resize(200, 150);
        h.parent.show();
        // The offscreen platform exposes a shown window at once; unexposed windows get no paint.
        for (int i = 0; i < 10 && !h.parent.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(h.parent.windowHandle()->isExposed());
        Repaint();
        watch.paints = 0;
    }

    // One tick of the control's timer, in which the client does `step`.
    void Tick(const std::function<void()>& step) {
        h.onEvent = [&step](DISPID id) {
            if (id == DISPID_Timer) step();
        };
        h.FireTick();
        h.onEvent = nullptr;
    }

    // Delivers the pending repaint now, as the event loop would.
    static void Repaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    // The control's part of the window's surface: what the screen shows.
    QImage Surface() {
        const QImage window = h.parent.screen()
                                  ->grabWindow(h.parent.winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        return window.copy(QRect(h.Widget()->mapTo(&h.parent, QPoint()), h.Widget()->size()));
    }

    ControlHarness h;
    PaintWatch watch;
};

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++differing;
    return differing;
}

TEST(Repainting, APartialRepaintShowsWhatAFullPaintShows) {
    struct Case {
        const char* name;
        bool scrolling;
        bool moveView;
        bool otherColours;
        bool frameOnly;       // the sprite keeps its place and shows its other frame
        bool wholeRepainted;  // else only the sprite's old and new places are
    };
    const Case cases[] = {
        {"plain, sprite moved", false, false, false, false, false},
        {"plain, frame changed", false, false, false, true, false},
        {"scrolling, view kept, sprite moved", true, false, false, false, false},
        {"scrolling, view kept, frame changed", true, false, false, true, false},
        {"scrolling, view moved", true, true, false, false, true},
        {"scrolling, colour table changed", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageOnScreen s(c.scrolling);
        const QImage before = s.Surface();
        s.Tick([&] {
            if (c.frameOnly)
                s.h.Call("MoveSprite", {S(1), S(10), S(10), S(1)});
            else
                s.h.Call("MoveSprite", {S(1), S(14), S(13), S(0)});
            if (c.moveView) s.h.Call("MoveBackground", {S(30), S(12)});
            if (c.otherColours)
                s.h.Call("LoadScrollingBackground", {T(TempPath("wide-other-colours.bmp")), B(true),
                                                     S(kViewWidth), S(kViewHeight)});
            s.h.Call("UpdateStage");
        });
        s.Repaint();
        EXPECT_EQ(s.watch.paints, 1);
        const QRect repainted = s.watch.lastRegion.boundingRect();
        if (c.wholeRepainted)
            EXPECT_EQ(repainted, QRect(0, 0, kViewWidth, kViewHeight));
        else
            EXPECT_TRUE(QRect(10, 10, 20, 19).contains(repainted))
                << repainted.x() << "," << repainted.y() << " " << repainted.width() << "x"
                << repainted.height();
        const QImage shown = s.Surface();
        EXPECT_GT(DifferingPixels(before, shown), 0);  // the tick's change reached the screen
        EXPECT_EQ(DifferingPixels(shown, s.h.Grab()), 0);
    }
}

TEST(Repainting, ATickThatChangesNothingPaintsNothing) {
    for (bool scrolling : {false, true}) {
        SCOPED_TRACE(scrolling ? "scrolling" : "plain");
        StageOnScreen s(scrolling);
        const QImage before = s.Surface();
        s.Tick([&] { s.h.Call("UpdateStage"); });
        s.Repaint();
        s.Tick([&] {
            s.h.Call("MoveSprite", {S(2), S(60), S(40), S(1)});  // where it already is
            s.h.Call("UpdateStage");
        });
        s.Repaint();
        EXPECT_EQ(s.watch.paints, 0);
        EXPECT_EQ(DifferingPixels(before, s.Surface()), 0);

        // The next real change is painted, and DrawFullStage still repaints everything.
        s.Tick([&] {
            s.h.Call("MoveSprite", {S(2), S(61), S(40), S(1)});
            s.h.Call("UpdateStage");
        });
        s.Repaint();
        EXPECT_EQ(s.watch.paints, 1);
        s.h.Call("DrawFullStage");
        s.Repaint();
        EXPECT_EQ(s.watch.paints, 2);
        EXPECT_EQ(s.watch.lastRegion.boundingRect(), QRect(0, 0, kViewWidth, kViewHeight));
        EXPECT_EQ(DifferingPixels(s.Surface(), s.h.Grab()), 0);
    }
}

// A control whose top-left corner lies off the window (a container placed it at a negative
// offset) shows the rest of its stage where it belongs, after its first paint and after a tick.
TEST(Repainting, AControlPartlyOutsideItsWindow) {
    StageOnScreen s(true);
    s.h.Widget()->move(-2, -3);
    s.Repaint();
    for (int tick = 0; tick < 2; ++tick) {
        SCOPED_TRACE(tick);
        if (tick == 1) {
            s.Tick([&] {
                s.h.Call("MoveSprite", {S(1), S(0), S(1), S(1)});
                s.h.Call("UpdateStage");
            });
            s.Repaint();
        }
        const QImage window = s.h.parent.screen()
                                  ->grabWindow(s.h.parent.winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage full = s.h.Grab();
        int differing = 0;
        for (int y = 3; y < kViewHeight; ++y)
            for (int x = 2; x < kViewWidth; ++x)
                if ((window.pixel(x - 2, y - 3) & 0xFFFFFF) != (full.pixel(x, y) & 0xFFFFFF))
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace kinemo::test
