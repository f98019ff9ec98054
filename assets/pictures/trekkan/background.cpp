#include "trekkan/background.h"

#include <cmath>
#include <numbers>

#include "trekkan/scene/TrekkanLayout.h"
#include "shapes.h"
#include "trekkan/art_palette.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;

namespace {

using namespace scene;
using lexova::kStageHeight;
using lexova::kStageWidth;
using picgen::mix;
using picgen::Rgb;

// Flat areas in exact palette colours: only gradients get dithered.
Rgb snap(Rgb c) { return palette().snap(c); }

constexpr double kHorizonY = 318;
// The stair: its stepped left side is formed by the slots, its right side is a wall.
constexpr double kStairRight = 424;
constexpr double kStairBottom = 470;
// The incline below the lowest slot: x + y = kRampLine, just under the hoisted block's corner.
constexpr double kRampLine = 492;

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawSky(cairo_t* cr) {
    // Every pixel of the background is covered: start from the horizon's colour.
    picgen::setColour(cr, snap(colour::skyHorizon));
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kStageWidth, kHorizonY + 2);
    verticalGradient(cr, 0, kHorizonY, colour::skyTop, colour::skyHorizon);
    // The sun.
    picgen::ellipse(cr, 730, 68, 30, 30);
    picgen::fillOutlined(cr, snap({255, 226, 90}), snap(colour::orange), 2);
    // A few flat cartoon clouds.
    for (auto [x, y, s] : {std::array<double, 3>{90, 70, 1.0}, {250, 120, 0.7}, {600, 150, 0.8}}) {
        cairo_new_path(cr);
        picgen::ellipse(cr, x, y, 34 * s, 14 * s);
        picgen::ellipse(cr, x - 26 * s, y + 5 * s, 22 * s, 10 * s);
        picgen::ellipse(cr, x + 28 * s, y + 4 * s, 24 * s, 11 * s);
        picgen::setColour(cr, snap({250, 252, 255}));
        cairo_fill(cr);
    }
}

void pyramid(cairo_t* cr, double apexX, double apexY, double halfBase, double baseY) {
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, apexX + halfBase, baseY);
    cairo_line_to(cr, apexX - halfBase, baseY);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, snap(colour::pyramid),
                         snap(mix(colour::pyramid, colour::outline, 0.5)), 1.5);
    // The shaded side.
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, apexX + halfBase, baseY);
    cairo_line_to(cr, apexX + halfBase * 0.25, baseY);
    cairo_close_path(cr);
    picgen::setColour(cr, snap(mix(colour::pyramid, colour::stoneDark, 0.45)));
    cairo_fill(cr);
    // Course lines.
    picgen::setColour(cr, snap(mix(colour::pyramid, colour::stoneDark, 0.3)));
    cairo_set_line_width(cr, 1);
    for (double t = 0.12; t < 1; t += 0.12) {
        const double y = apexY + (baseY - apexY) * t;
        cairo_move_to(cr, apexX - halfBase * t + 2, y);
        cairo_line_to(cr, apexX + halfBase * t * 0.25, y);
    }
    cairo_stroke(cr);
}

void drawDesert(cairo_t* cr) {
    pyramid(cr, 470, 238, 95, kHorizonY + 6);
    pyramid(cr, 640, 168, 170, kHorizonY + 10);
    pyramid(cr, 790, 226, 110, kHorizonY + 8);
    // Dunes from the horizon to the front.
    cairo_move_to(cr, 0, kHorizonY + 4);
    cairo_curve_to(cr, 200, kHorizonY - 14, 330, kHorizonY + 12, 480, kHorizonY + 2);
    cairo_curve_to(cr, 600, kHorizonY - 6, 720, kHorizonY + 10, kStageWidth, kHorizonY);
    cairo_line_to(cr, kStageWidth, kStageHeight);
    cairo_line_to(cr, 0, kStageHeight);
    cairo_close_path(cr);
    verticalGradient(cr, kHorizonY - 14, kStageHeight, colour::sandDark, colour::sandLight);
    // Soft dune ridges in the middle distance.
    picgen::setColour(cr, snap(mix(colour::sandDark, colour::sandLight, 0.55)));
    cairo_move_to(cr, 380, 400);
    cairo_curve_to(cr, 470, 380, 560, 385, 640, 398);
    cairo_curve_to(cr, 700, 390, 760, 392, kStageWidth, 396);
    cairo_line_to(cr, kStageWidth, 410);
    cairo_curve_to(cr, 640, 404, 520, 396, 380, 400);
    cairo_fill(cr);
}

// Pale shadows where the camels stand, so they do not float on the sand.
void drawCamelShadows(cairo_t* cr) {
    for (int j = 0; j < 4; ++j) {
        picgen::ellipse(cr, homeX(j) - 12 + 88, kCamelFeetY - 2, 70, 7);
        picgen::setColour(cr, snap(mix(colour::sandLight, colour::sandDark, 0.45)));
        cairo_fill(cr);
    }
}

void stoneCourse(cairo_t* cr, double x0, double x1, double y0, double y1, int course) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    picgen::setColour(cr, snap(colour::stone));
    cairo_fill(cr);
    // Lit top edge, shaded foot.
    cairo_rectangle(cr, x0, y0, x1 - x0, 3);
    picgen::setColour(cr, snap(mix(colour::stone, colour::white, 0.35)));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y1 - 4, x1 - x0, 4);
    picgen::setColour(cr, snap(mix(colour::stone, colour::stoneDark, 0.45)));
    cairo_fill(cr);
    // Joints between the stones, staggered from course to course.
    picgen::setColour(cr, snap(mix(colour::stone, colour::stoneDark, 0.7)));
    cairo_set_line_width(cr, 1.5);
    for (double x = x0 + 58 + (course % 2) * 29; x < x1 - 10; x += 58) {
        cairo_move_to(cr, std::round(x) + 0.75, y0 + 2);
        cairo_line_to(cr, std::round(x) + 0.75, y1 - 1);
    }
    cairo_stroke(cr);
}

void drawSlotRecess(cairo_t* cr, int i) {
    const double x = blockPlaceX(i), y = slotY(i);
    // The empty place of a block: a dark recess with its back wall and floor.
    cairo_rectangle(cr, x, y, kBlockW, kBlockH);
    picgen::setColour(cr, snap(mix(colour::stoneDark, colour::outline, 0.35)));
    cairo_fill(cr);
    cairo_rectangle(cr, x + 5, y + 6, kBlockW - 5, kBlockH - 6);
    picgen::setColour(cr, snap(colour::stoneDark));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y + kBlockH - 4, kBlockW, 4);
    picgen::setColour(cr, snap(mix(colour::stoneDark, colour::stone, 0.4)));
    cairo_fill(cr);
}

// A darker carved panel behind each ending, so that its white letters stand out.
void drawEndingPlaque(cairo_t* cr, int i) {
    picgen::roundedRect(cr, endingX(i) + 1, endingY(i) - 1, 72, 34, 4);
    picgen::fillOutlined(cr, snap(mix(colour::stone, colour::stoneDark, 0.6)),
                         snap(mix(colour::stoneDark, colour::outline, 0.3)), 1.5);
    cairo_rectangle(cr, endingX(i) + 3, endingY(i) + 29, 68, 3);
    picgen::setColour(cr, snap(mix(colour::stone, colour::stoneDark, 0.35)));
    cairo_fill(cr);
}

void drawStair(cairo_t* cr) {
    // The base under the lowest slot, its left face the incline.
    cairo_move_to(cr, kRampLine - 356, 356);
    cairo_line_to(cr, kStairRight, 356);
    cairo_line_to(cr, kStairRight, kStairBottom);
    cairo_line_to(cr, kRampLine - kStairBottom, kStairBottom);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, snap(colour::stone), snap(colour::outline), 2);
    for (double y = 356; y < kStairBottom; y += 36)
        stoneCourse(cr, kRampLine - y, kStairRight, y, std::min(y + 36, kStairBottom), 5);
    // The incline: a smooth slab along the ramp line with a lit edge.
    cairo_move_to(cr, kRampLine - 356, 356);
    cairo_line_to(cr, kRampLine - kStairBottom, kStairBottom);
    cairo_line_to(cr, kRampLine - kStairBottom + 16, kStairBottom);
    cairo_line_to(cr, kRampLine - 356 + 16, 356);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, snap(mix(colour::stone, colour::white, 0.25)), snap(colour::outline),
                         1.5);
    // One course per slot, starting where the slot's block goes.
    for (int i = 0; i < 4; ++i) {
        const double y0 = slotY(i), y1 = slotY(i) + kBlockH;
        stoneCourse(cr, blockPlaceX(i) + kBlockW, kStairRight, y0, y1, i);
        drawSlotRecess(cr, i);
    }
    // The outline of the whole stepped shape.
    cairo_move_to(cr, kRampLine - kStairBottom, kStairBottom);
    cairo_line_to(cr, kRampLine - 356, 356);
    for (int i = 0; i < 4; ++i) {
        cairo_line_to(cr, blockPlaceX(i), slotY(i) + kBlockH);
        cairo_line_to(cr, blockPlaceX(i), slotY(i));
    }
    cairo_line_to(cr, kStairRight, slotY(3));
    cairo_line_to(cr, kStairRight, kStairBottom);
    picgen::setColour(cr, snap(colour::outline));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) drawEndingPlaque(cr, i);
}

void drawWinchPost(cairo_t* cr) {
    const double axleX = kWheelCx, axleY = kWheelCy, baseY = slotY(3);
    // Two legs of an A-frame standing on the top of the stair, and the post itself.
    cairo_move_to(cr, axleX - 4, axleY);
    cairo_line_to(cr, axleX - 26, baseY);
    cairo_move_to(cr, axleX + 4, axleY);
    cairo_line_to(cr, kStairRight - 6, baseY);
    picgen::setColour(cr, snap(colour::outline));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, snap(colour::wood));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, axleX - 7, axleY - 4, 14, baseY - axleY + 4);
    picgen::fillOutlined(cr, snap(mix(colour::wood, colour::white, 0.15)), snap(colour::outline),
                         2);
    cairo_rectangle(cr, axleX - 3, axleY + 2, 3, baseY - axleY - 6);
    picgen::setColour(cr, snap(mix(colour::wood, colour::white, 0.35)));
    cairo_fill(cr);
    cairo_rectangle(cr, axleX - 30, baseY - 6, 60, 8);
    picgen::fillOutlined(cr, snap(colour::wood), snap(colour::outline), 2);
}

void drawHillAndSlope(cairo_t* cr) {
    // The sand hill in front of the stair's foot; the boys climb its face to the top.
    cairo_move_to(cr, 0, 420);
    cairo_line_to(cr, 150, 420);
    cairo_curve_to(cr, 200, 432, 250, 470, 300, 560);
    cairo_curve_to(cr, 312, 585, 330, 600, 340, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    verticalGradient(cr, 420, 600, mix(colour::sandLight, colour::sandDark, 0.2),
                     colour::sandLight);
    cairo_move_to(cr, 150, 420);
    cairo_curve_to(cr, 200, 432, 250, 470, 300, 560);
    picgen::setColour(cr, snap(mix(colour::sandDark, colour::outline, 0.25)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The trodden path, narrowing towards the top of the slope.
    cairo_move_to(cr, 0, 424);
    cairo_line_to(cr, 118, 424);
    cairo_line_to(cr, 262, 590);
    cairo_line_to(cr, 96, 590);
    cairo_line_to(cr, 0, 470);
    cairo_close_path(cr);
    picgen::setColour(cr, snap(mix(colour::sandLight, colour::white, 0.25)));
    cairo_fill(cr);
    // Footprints along the path.
    picgen::setColour(cr, snap(mix(colour::sandLight, colour::sandDark, 0.5)));
    for (int k = 0; k < 7; ++k) {
        const double t = k / 6.0;
        const double y = 440 + t * 130, s = 0.7 + 0.3 * t;
        const double x = 60 + t * 115;
        picgen::ellipse(cr, x + (k % 2) * 14 * s, y, 3.5 * s, 1.8 * s);
        cairo_fill(cr);
    }
    // A stone edge along the top of the slope, where the boys put the block down.
    cairo_rectangle(cr, 0, 427, 120, 6);
    picgen::setColour(cr, snap(mix(colour::sandLight, colour::sandDark, 0.35)));
    cairo_fill(cr);
}

}  // namespace

picgen::IndexedImage drawBackground(picgen::PictureSet& set) {
    picgen::Canvas canvas(kStageWidth, kStageHeight);
    cairo_t* cr = canvas.cr();
    drawSky(cr);
    drawDesert(cr);
    drawCamelShadows(cr);
    drawStair(cr);
    drawWinchPost(cr);
    drawHillAndSlope(cr);
    return set.writeBackground("trke.gif", canvas, {.dither = 7});
}

}  // namespace trekkan
