#include "trekkan/rope.h"

#include <cmath>
#include <numbers>

#include "trekkan/scene/TrekkanLayout.h"
#include "shapes.h"
#include "trekkan/art_palette.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;

namespace {

using namespace scene;
constexpr double kRopeWidth = 6;

// A twisted rope along a straight line from a to b (frame coordinates; the frame's top-left
// corner is at stageX on the stage). The twist marks sit where the stage x is a multiple of 6,
// so pieces that overlap at their rest places show the same marks.
void drawRopeLine(cairo_t* cr, double ax, double ay, double bx, double by, int stageX) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, kRopeWidth + 2);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, colour::rope);
    cairo_set_line_width(cr, kRopeWidth - 1);
    cairo_stroke(cr);
    const double slope = (by - ay) / (bx - ax);
    picgen::setColour(cr, picgen::mix(colour::rope, {0, 0, 0}, 0.35));
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    const int first = static_cast<int>(std::ceil((std::min(ax, bx) + 3 + stageX) / 6)) * 6;
    for (int x = first; x - stageX < std::max(ax, bx) - 3; x += 6) {
        const double px = x - stageX, py = ay + (px - ax) * slope;
        // Across the rope, tilted like the strands of a twisted rope.
        const double dx = -slope + 0.5, dy = 1 + 0.5 * slope;
        const double n = 2.6 / std::hypot(dx, dy);
        cairo_move_to(cr, px - dx * n, py - dy * n);
        cairo_line_to(cr, px + dx * n, py + dy * n);
    }
    cairo_stroke(cr);
}

void drawHook(cairo_t* cr, double x, double y) {
    // The iron ring and hook that take hold of a block.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, x, y - 1, 4, 0, 2 * std::numbers::pi);
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, colour::metal);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawWheel(cairo_t* cr, int frame) {
    const double cx = kWheelCx - kWheelX, cy = kWheelCy - kWheelY;
    picgen::ellipse(cr, cx, cy, kWheelRx, kWheelRy);
    picgen::fillOutlined(cr, picgen::mix(colour::wood, {0, 0, 0}, 0.25), colour::outline, 2);
    picgen::ellipse(cr, cx, cy, kWheelRx - 4, kWheelRy - 5);
    picgen::fillOutlined(cr, picgen::mix(colour::wood, colour::white, 0.15), colour::outline, 1.5);
    // Six spokes; a turn of 12 degrees a frame brings frame 5 back onto frame 0.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int s = 0; s < 6; ++s) {
        const double a = (s * 60 + frame * 12) * std::numbers::pi / 180;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + (kWheelRx - 4) * std::cos(a), cy + (kWheelRy - 5) * std::sin(a));
    }
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, colour::wood);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    picgen::ellipse(cr, cx, cy, 5, 7);
    picgen::fillOutlined(cr, colour::metal, colour::outline, 1.5);
    // The rope over the top of the rim, between the two lines it leaves along.
    const double tangentDx = kWheelRx * kWheelRx / std::hypot(kWheelRx, kWheelRy);
    const double tangentDy = kWheelRy * kWheelRy / std::hypot(kWheelRx, kWheelRy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, kWheelRx + 1.5, kWheelRy + 1.5);
    const double start = std::atan2(-tangentDy / kWheelRy, -tangentDx / kWheelRx);
    const double end = std::atan2(-tangentDy / kWheelRy, tangentDx / kWheelRx);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, start - 0.15, end + 0.15);
    cairo_restore(cr);
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, kRopeWidth + 2);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, colour::rope);
    cairo_set_line_width(cr, kRopeWidth - 1);
    cairo_stroke(cr);
}

}  // namespace

RopePictures drawRope(picgen::PictureSet& set) {
    RopePictures out;
    // Up to the wheel: x + y = kLeftRope in stage pixels, from the block's hook upwards.
    picgen::Sheet rope1({kRope1Size, kRope1Size});
    rope1.drawFrame(0, [](cairo_t* cr, int) {
        const double x0 = 0, x1 = kWheelCx - 8 - kRope1X;
        drawRopeLine(cr, x0, kLeftRope - kRope1X - kRope1Y - x0, x1,
                     kLeftRope - kRope1X - kRope1Y - x1, kRope1X);
    });
    out.rope1 = set.writeSprite("rope1.gif", rope1, 2);

    picgen::Sheet low({kLowRopeW, kLowRopeH});
    low.drawFrame(0, [](cairo_t* cr, int) {
        const double hookX = kLeftRope - kHoistY - kLowRopeX;
        const double x1 = kLowRopeW;
        drawRopeLine(cr, hookX, kLeftRope - kLowRopeY - (hookX + kLowRopeX), x1,
                     kLeftRope - kLowRopeY - (x1 + kLowRopeX), kLowRopeX);
        drawHook(cr, hookX, kHoistY - kLowRopeY);
    });
    out.lowRope = set.writeSprite("lropeb.gif", low, 2);

    // Down from the wheel: y - x = kRightRope, ending at the lower climber's hands.
    picgen::Sheet rope2({kRope2Size, kRope2Size});
    rope2.drawFrame(0, [](cairo_t* cr, int) {
        const double x0 = kWheelCx + 6 - kRope2X, x1 = kRope2Size - 4;
        drawRopeLine(cr, x0, kRightRope + kRope2X - kRope2Y + x0, x1,
                     kRightRope + kRope2X - kRope2Y + x1, kRope2X);
    });
    out.rope2 = set.writeSprite("rope2.gif", rope2, 2);

    picgen::Sheet wheel({kWheelW, kWheelH, 5, 1});
    wheel.drawFrames(0, 5, drawWheel);
    out.wheel = set.writeSprite("wheel2.gif", wheel, 4);
    return out;
}

}  // namespace trekkan
