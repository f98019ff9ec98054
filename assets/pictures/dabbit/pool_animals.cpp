#include "pool_animals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dabbit/scene/PoolScene.h"
#include "pool_palette.h"
#include "shapes.h"

namespace dabbit {

namespace scene = lexova::dabbit::scene;

namespace {

namespace c = colour;
constexpr double kPi = std::numbers::pi;
// The pool's surface across a dolphin frame (the frame moves over the water with the path).
constexpr double kDolphinWaterline = scene::kSwimWaterline - scene::kDolphinY;
constexpr double kDolphinEdge = kDolphinWaterline + 20;
constexpr double kDolphinCentreX = 122;

// Facing: 1 right, -1 left, turning through 0 in a high leap at both ends of the lap.
double facingAt(int step) {
    if (step < 37) return 1;
    if (step < 43) return std::cos(kPi * (step - 37) / 6.0);
    if (step < 69) return -1;
    if (step < 75) return -std::cos(kPi * (step - 69) / 6.0);
    return 1;
}

// Height of the body above its swimming line: it rises out of the water at first, hops
// three times a lap and leaps high where it turns.
double hopAt(double step) {
    if (step < 12) return -30 + 30 * std::sin(kPi / 2 * step / 12);
    const double lap = (step - 23) / 65.0;
    double hop = 6 * std::abs(std::sin(kPi * 3 * lap));
    for (double turn : {40.0, 72.0}) hop += 34 * std::exp(-std::pow((step - turn) / 4.0, 2));
    return step < 23 ? hop * std::clamp((step - 12) / 6.0, 0.0, 1.0) : hop;
}

// A chubby, smiling dolphin facing right, centred on its body; tail to beak 170 px.
void dolphinBody(cairo_t* cr) {
    cairo_move_to(cr, 76, 5);
    cairo_curve_to(cr, 72, 1, 64, 0, 56, -2);
    cairo_curve_to(cr, 54, -16, 44, -24, 26, -26);
    cairo_curve_to(cr, 0, -29, -36, -22, -60, -6);
    cairo_curve_to(cr, -66, -2, -70, 0, -74, 2);
    cairo_curve_to(cr, -64, 12, -30, 24, 4, 24);
    cairo_curve_to(cr, 34, 24, 54, 16, 62, 11);
    cairo_curve_to(cr, 68, 10, 74, 9, 76, 5);
    cairo_close_path(cr);
}

void drawDolphin(cairo_t* cr, int step) {
    const double facing = facingAt(step);
    const double hop = hopAt(step);
    const double slope = hopAt(step + 0.5) - hopAt(step - 0.5);
    const double pitch = std::clamp(-slope * 3.0, -35.0, 35.0);
    cairo_save(cr);
    cairo_translate(cr, kDolphinCentreX, kDolphinWaterline - 8 - hop);
    cairo_scale(cr, std::abs(facing) < 0.15 ? (facing < 0 ? -0.15 : 0.15) : facing, 1);
    cairo_rotate(cr, pitch * kPi / 180);
    // Tail flukes, dorsal fin, body, belly, flipper, face.
    const double flap = 7 * std::sin(step * kPi / 4);
    cairo_move_to(cr, -70, 2);
    cairo_curve_to(cr, -82, -6 + flap, -92, -16 + flap, -100, -12 + flap);
    cairo_curve_to(cr, -94, -2 + flap, -94, 6 + flap, -100, 16 + flap);
    cairo_curve_to(cr, -92, 16 + flap, -80, 10, -70, 6);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::dolphinShade, c::outline, 2);
    cairo_move_to(cr, 2, -26);
    cairo_curve_to(cr, -2, -36, -10, -42, -20, -42);
    cairo_curve_to(cr, -16, -34, -18, -28, -22, -22);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::dolphinShade, c::outline, 2);
    dolphinBody(cr);
    picgen::fillOutlined(cr, c::dolphin, c::outline, 2.2);
    cairo_move_to(cr, 62, 11);
    cairo_curve_to(cr, 40, 16, 0, 18, -56, 6);
    cairo_curve_to(cr, -30, 22, 30, 26, 62, 11);
    picgen::setColour(cr, c::belly);
    cairo_fill(cr);
    cairo_move_to(cr, 8, 10);
    cairo_curve_to(cr, 2, 18, -4, 24, -14, 27);
    cairo_curve_to(cr, -10, 18, -6, 12, -2, 8);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::dolphinShade, c::outline, 1.8);
    cairo_move_to(cr, 74, 6);
    cairo_curve_to(cr, 66, 10, 56, 10, 50, 4);
    picgen::setColour(cr, c::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    picgen::ellipse(cr, 40, -8, 5, 5.6);
    picgen::setColour(cr, c::eye);
    cairo_fill(cr);
    picgen::ellipse(cr, 41.6, -10, 1.9, 1.9);
    picgen::setColour(cr, c::white);
    cairo_fill(cr);
    picgen::ellipse(cr, 40, 4, 4, 2.2);
    picgen::setColour(cr, c::cheek);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The part of a body under the surface takes the water's tint, and the surface foams round it.
void intoWater(cairo_t* cr, double waterline, double edge, double width) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, waterline, width, 200);
    picgen::setColour(cr, c::waterDeep, 0.5);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, edge, width, 200);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

std::unique_ptr<picgen::Sheet> dolphinSheet() {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kDolphinWidth, scene::kDolphinHeight, 8, 11});
    sheet->drawFrames(0, 88, [](cairo_t* cr, int frame) {
        // Foam round the body where it breaks the surface, behind it.
        if (hopAt(frame) < 22) {
            picgen::ellipse(cr, kDolphinCentreX, kDolphinWaterline,
                            70 * std::abs(facingAt(frame)) + 22, 4);
            picgen::setColour(cr, c::foam);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        drawDolphin(cr, frame);
        intoWater(cr, kDolphinWaterline, kDolphinEdge, scene::kDolphinWidth);
    });
    return sheet;
}

std::unique_ptr<picgen::Sheet> splashSheet() {
    constexpr double kWaterline = scene::kDiveEntryLine - scene::kSplashY;
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kSplashWidth, scene::kSplashHeight, 16, 1});
    sheet->drawFrames(0, 15, [&](cairo_t* cr, int frame) {
        const double t = (frame + 1) / 15.0;  // time since the boy broke the surface
        const double cx = 65, wl = kWaterline;
        auto water = [cr](double outlineWidth) {
            picgen::fillOutlined(cr, c::foam, c::waterDeep, outlineWidth);
        };
        // The spreading ring on the surface.
        picgen::ellipse(cr, cx, wl + 1, 12 + 50 * t, 3 + 4 * t);
        picgen::setColour(cr, c::foam);
        cairo_set_line_width(cr, 3.5 - 2 * t);
        cairo_stroke(cr);
        // A crown of water sheets thrown out to both sides, rising and sinking back.
        const double crown = 34 * std::sin(kPi * std::min(1.0, t * 1.4));
        if (crown > 3) {
            for (double side : {-1.0, 1.0}) {
                const double spread = 16 + 22 * t;
                cairo_move_to(cr, cx + side * 6, wl + 3);
                cairo_curve_to(cr, cx + side * (spread * 0.5), wl - crown * 0.5, cx + side * spread,
                               wl - crown * 0.9, cx + side * (spread + 6), wl - crown);
                cairo_curve_to(cr, cx + side * (spread + 4), wl - crown * 0.5,
                               cx + side * (spread + 8), wl - crown * 0.2,
                               cx + side * (spread + 10), wl + 3);
                cairo_close_path(cr);
                water(1.6);
            }
        }
        // The column in the middle: up fast, then falls back.
        const double height = 64 * std::sin(kPi * std::min(1.0, t * 1.2)) * (1 - 0.35 * t);
        if (height > 4) {
            const double w = 7 + 5 * t;
            cairo_move_to(cr, cx - w - 4, wl + 3);
            cairo_curve_to(cr, cx - w, wl - height * 0.6, cx - 5, wl - height, cx, wl - height);
            cairo_curve_to(cr, cx + 5, wl - height, cx + w, wl - height * 0.6, cx + w + 4, wl + 3);
            cairo_close_path(cr);
            water(1.6);
            cairo_move_to(cr, cx - 2, wl - height + 8);
            cairo_line_to(cr, cx - 3, wl - 2);
            picgen::setColour(cr, c::spray);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        // Drops thrown out on arcs from the top of the splash, falling back into the pool.
        for (int i = 0; i < 10; ++i) {
            const double side = i % 2 ? 1 : -1;
            const double out = 28 + (i * 37 % 29);
            const double up = 70 + (i * 53 % 40);
            const double x = cx + side * (4 + i + out * t * 1.6);
            const double y = wl - 20 - up * t + 150 * t * t;
            if (y > wl) continue;
            const double r = 3.8 - 1.8 * t;
            cairo_move_to(cr, x, y - r * 1.9);
            cairo_curve_to(cr, x + r, y - r * 0.4, x + r, y + r, x, y + r);
            cairo_curve_to(cr, x - r, y + r, x - r, y - r * 0.4, x, y - r * 1.9);
            water(1.2);
        }
        // Foam where he went in.
        if (t < 0.8) {
            picgen::ellipse(cr, cx, wl + 1, 16 + 12 * t, 5);
            picgen::fillOutlined(cr, c::white, c::spray, 1.5);
        }
    });
    return sheet;
}

}  // namespace dabbit
