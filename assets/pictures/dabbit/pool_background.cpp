/*
 * Paints the still picture of the stage with cairo from back to front, so that a later layer hides
 * what it overlaps of the earlier ones. drawPoolScene is the entry and passes one cairo context
 * through the helpers for sky, clouds, garden, deck, umbrella, pool, ladder, boards and plates.
 * Places that sprites have to meet come from the scene constants, while the backdrop uses fixed
 * coordinates. poolTopSheet copies a piece out of the finished picture, so the scene must be on
 * the canvas before it is called.
 */
#include "pool_background.h"

#include <cmath>
#include <numbers>

#include "dabbit/scene/PoolScene.h"
#include "pool_palette.h"
#include "shapes.h"

namespace dabbit {

namespace scene = lexova::dabbit::scene;

namespace {

using picgen::Rgb;
using picgen::setColour;
namespace c = colour;

constexpr double kLine = 2.0;

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void drawSky(cairo_t* cr) {
    // The gradient ends at y = 320 but the rectangle goes on to 340; cairo pads a gradient with
    // its last colour, so the lowest rows are plain skyLow. Dividing by 255.0 gives the 0 to 1
    // range cairo expects without integer division.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 320);
    cairo_pattern_add_color_stop_rgb(sky, 0, c::skyTop.r / 255.0, c::skyTop.g / 255.0,
                                     c::skyTop.b / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, c::skyLow.r / 255.0, c::skyLow.g / 255.0,
                                     c::skyLow.b / 255.0);
    cairo_set_source(cr, sky);
    rect(cr, 0, 0, lexova::kStageWidth, 340);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void cloud(cairo_t* cr, double x, double y, double s) {
    const double puffs[][3] = {{0, 0, 18}, {22, -10, 22}, {46, -2, 17}, {64, 6, 12}, {-16, 8, 11}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& p : puffs)
            picgen::ellipse(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.8);
        rect(cr, x - 16 * s, y + 4 * s, 80 * s, 10 * s);
        if (pass == 0) {
            setColour(cr, c::cloudShade);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        } else {
            setColour(cr, c::cloud);
            cairo_fill(cr);
        }
    }
}

void drawGarden(cairo_t* cr) {
    // Far hills, then nearer ones, then round trees along the garden wall.
    cairo_move_to(cr, 0, 270);
    // The crest stays between y = 230 and 294 (262 plus or minus 22 + 10). The shape is closed at
    // 340, just below the deck's top edge at 338, so the deck painted later covers its bottom
    // line.
    for (int x = 0; x <= lexova::kStageWidth; x += 10)
        cairo_line_to(cr, x, 262 - 22 * std::sin(x / 130.0) - 10 * std::sin(x / 47.0 + 1));
    cairo_line_to(cr, lexova::kStageWidth, 340);
    cairo_line_to(cr, 0, 340);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::hillFar, c::leaf, 1.5);
    cairo_move_to(cr, 0, 300);
    for (int x = 0; x <= lexova::kStageWidth; x += 10)
        cairo_line_to(cr, x, 296 - 14 * std::sin(x / 90.0 + 2));
    cairo_line_to(cr, lexova::kStageWidth, 340);
    cairo_line_to(cr, 0, 340);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::hill, c::leafDark, 1.5);
    const double trees[][2] = {{40, 280},  {118, 268}, {262, 276},
                               {420, 262}, {560, 274}, {640, 266}};
    for (const auto& t : trees) {
        rect(cr, t[0] - 4, t[1], 8, 40);
        picgen::fillOutlined(cr, c::trunkWood, c::outline, 1.5);
        picgen::ellipse(cr, t[0], t[1] - 14, 24, 28);
        picgen::fillOutlined(cr, c::leaf, c::leafDark, 2);
        picgen::ellipse(cr, t[0] - 8, t[1] - 24, 8, 7);
        setColour(cr, c::hill);
        cairo_fill(cr);
    }
    // A trimmed hedge with flowers behind the far deck.
    rect(cr, -2, 312, lexova::kStageWidth + 4, 26);
    picgen::fillOutlined(cr, c::leafDark, c::outline, 1.5);
    for (int x = 10; x < lexova::kStageWidth; x += 37) {
        // The remainder scatters the flowers over 11 rows without random numbers: x = 10 gives 70
        // % 11 = 4, so y = 324, and x = 47 gives 329 % 11 = 10, so y = 330. As x grows by 37, x /
        // 37 counts the flowers and the two colours alternate.
        const double y = 320 + (x * 7 % 11);
        picgen::ellipse(cr, x, y, 4, 4);
        picgen::fillOutlined(cr, (x / 37) % 2 ? c::flower : c::flowerYellow, c::outline, 1);
    }
}

// Deck tiles in gentle perspective: rows widen toward the viewer.
void drawDeck(cairo_t* cr) {
    rect(cr, 0, 338, lexova::kStageWidth, lexova::kStageHeight - 338);
    setColour(cr, c::deck);
    cairo_fill(cr);
    setColour(cr, c::grout);
    cairo_set_line_width(cr, 1);
    double y = 338, h = 8;
    while (y < lexova::kStageHeight) {
        // A 1 px line centred on half a pixel fills exactly one row; on a whole number it would
        // blur over two. The rows start at 338, 346 and about 355.3, each gap 1.16 times the last.
        cairo_move_to(cr, 0, std::round(y) + 0.5);
        cairo_line_to(cr, lexova::kStageWidth, std::round(y) + 0.5);
        y += h;
        h *= 1.16;
    }
    const double vanishX = 400, vanishY = 120;
    for (int x = -1600; x <= 2400; x += 64) {
        // Each joint runs from x on the bottom edge toward the vanishing point and stops at the
        // deck's far edge. With a stage height of 600, t is 218 / 480, about 0.45, so joints 64 px
        // apart below are about 29 px apart at the top. That shrinking is why x has to start far
        // left of the stage and end far right of it.
        const double t = (338 - vanishY) / (lexova::kStageHeight - vanishY);
        cairo_move_to(cr, vanishX + (x - vanishX) * t, 338);
        cairo_line_to(cr, x, lexova::kStageHeight);
    }
    cairo_stroke(cr);
    setColour(cr, c::outline);
    cairo_set_line_width(cr, kLine);
    cairo_move_to(cr, 0, 338);
    cairo_line_to(cr, lexova::kStageWidth, 338);
    cairo_stroke(cr);
}

// grow moves the corners sideways only; the top and bottom stay on the coping lines.
void poolOutline(cairo_t* cr, double grow) {
    cairo_move_to(cr, scene::kPoolFarLeft - grow, scene::kFarCopingTop);
    cairo_line_to(cr, scene::kPoolFarRight + grow, scene::kFarCopingTop);
    cairo_line_to(cr, scene::kPoolNearRight + grow, scene::kNearCopingBottom);
    cairo_line_to(cr, scene::kPoolNearLeft - grow, scene::kNearCopingBottom);
    cairo_close_path(cr);
}

// Uses the same left and right corners as poolOutline but lies between kWaterTop and
// kNearCopingTop, so the coping shows as a band above and below, and at the sides by the amount of
// grow.
void water(cairo_t* cr) {
    cairo_move_to(cr, scene::kPoolFarLeft, scene::kWaterTop);
    cairo_line_to(cr, scene::kPoolFarRight, scene::kWaterTop);
    cairo_line_to(cr, scene::kPoolNearRight, scene::kNearCopingTop);
    cairo_line_to(cr, scene::kPoolNearLeft, scene::kNearCopingTop);
    cairo_close_path(cr);
}

void drawPool(cairo_t* cr) {
    // Coping all round, then the water inside it.
    poolOutline(cr, 16);
    picgen::fillOutlined(cr, c::coping, c::outline, kLine);
    water(cr);
    cairo_pattern_t* depth =
        cairo_pattern_create_linear(0, scene::kWaterTop, 0, scene::kNearCopingTop);
    cairo_pattern_add_color_stop_rgb(depth, 0, c::waterDeep.r / 255.0, c::waterDeep.g / 255.0,
                                     c::waterDeep.b / 255.0);
    cairo_pattern_add_color_stop_rgb(depth, 1, c::waterLight.r / 255.0, c::waterLight.g / 255.0,
                                     c::waterLight.b / 255.0);
    cairo_set_source(cr, depth);
    // The path is kept because the clip below is made from it; cairo_clip then uses it up, which
    // is why water() is called again for the outline. The pattern can be destroyed here since the
    // context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(depth);
    cairo_save(cr);
    cairo_clip(cr);
    // The inside of the far wall.
    rect(cr, 0, scene::kWaterTop, lexova::kStageWidth, 12);
    setColour(cr, c::waterWall);
    cairo_fill(cr);
    // Ripples: short white waves scattered over the surface.
    setColour(cr, c::ripple);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 46; ++i) {
        // Fixed multipliers and remainders spread the ripples the same way on each run: i = 1
        // gives x = 247, y = 439, w = 23. Some of them reach past the slanted sides, and the clip
        // cuts them there.
        const double x = 150 + (i * 97) % 500;
        const double y = 386 + (i * 53) % 100;
        const double w = 10 + (i * 13) % 14;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w / 3, y - 3, x + 2 * w / 3, y - 3, x + w, y);
        cairo_stroke(cr);
    }
    // Ends the clip and the round line cap, so that the outline can straddle the water's edge.
    cairo_restore(cr);
    water(cr);
    setColour(cr, c::outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    // The front face of the near coping.
    rect(cr, scene::kPoolNearLeft - 16, scene::kNearCopingBottom - 4,
         scene::kPoolNearRight - scene::kPoolNearLeft + 32, 4);
    setColour(cr, c::copingShade);
    cairo_fill(cr);
}

void drawUmbrella(cairo_t* cr, double x, double groundY) {
    rect(cr, x - 2, groundY - 90, 4, 90);
    picgen::fillOutlined(cr, c::white, c::outline, 1.5);
    cairo_move_to(cr, x - 52, groundY - 78);
    cairo_curve_to(cr, x - 40, groundY - 118, x + 40, groundY - 118, x + 52, groundY - 78);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, c::umbrella, c::outline, kLine);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, x + i * 18, groundY - 80);
        cairo_curve_to(cr, x + i * 14, groundY - 100, x + i * 8, groundY - 108, x, groundY - 110);
        cairo_line_to(cr, x + i * 6, groundY - 80);
        cairo_close_path(cr);
        setColour(cr, c::white);
        cairo_fill(cr);
    }
}

// Counts rungs from the bottom, so a larger k gives a smaller y.
double ladderRungY(int k) { return scene::kLowestLadderRung - k * scene::kLadderRungStep; }

void drawLadder(cairo_t* cr) {
    // Two steps up from the deck to the platform at the ladder foot.
    const double top[] = {scene::kStepSole, scene::kPlatformSole};
    const double left[] = {scene::kStepLeft, scene::kPlatformLeft};
    for (int i = 0; i < 2; ++i) {
        // The boxes reach 4 px past the right edge of the stage, which puts their right outline
        // out of sight. The platform comes second and covers the part of the step behind it.
        rect(cr, left[i], top[i] + 0.5, lexova::kStageWidth + 4 - left[i],
             scene::kDeckSole + 10 - top[i]);
        picgen::fillOutlined(cr, c::board, c::outline, kLine);
        rect(cr, left[i] + 1.5, top[i] + 1.5, lexova::kStageWidth - left[i], 3);
        setColour(cr, c::boardTop);
        cairo_fill(cr);
    }
    // Rails and rungs.
    for (int k = 0; ladderRungY(k) > scene::kLadderTop + 6; ++k) {
        rect(cr, scene::kRailLeft, ladderRungY(k) - 2, scene::kRailRight - scene::kRailLeft, 4);
        picgen::fillOutlined(cr, c::metal, c::outline, 1.5);
    }
    for (int x : {scene::kRailLeft, scene::kRailRight}) {
        picgen::roundedRect(cr, x - 3.5, scene::kLadderTop, 7,
                            scene::kPlatformSole - scene::kLadderTop + 2, 3.5);
        picgen::fillOutlined(cr, c::metal, c::outline, kLine);
        rect(cr, x + 0.5, scene::kLadderTop + 4, 2, scene::kPlatformSole - scene::kLadderTop - 6);
        setColour(cr, c::metalShade);
        cairo_fill(cr);
    }
}

void drawBoard(cairo_t* cr, int top) {
    // A bracket from the ladder under the board, then the board itself.
    cairo_move_to(cr, scene::kRailLeft - 2, top + 36);
    cairo_line_to(cr, scene::kRailLeft - 58, top + 6);
    setColour(cr, c::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, scene::kRailLeft - 2, top + 36);
    cairo_line_to(cr, scene::kRailLeft - 58, top + 6);
    setColour(cr, c::metal);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    picgen::roundedRect(cr, scene::kBoardTip, top, scene::kBoardEnd - scene::kBoardTip,
                        scene::kBoardThickness, 3);
    picgen::fillOutlined(cr, c::board, c::outline, kLine);
    rect(cr, scene::kBoardTip + 2, top + 1, scene::kBoardEnd - scene::kBoardTip - 4, 3);
    setColour(cr, c::boardTop);
    cairo_fill(cr);
}

// rungY is the top of the letter glyphs, not of the plate, which begins 5 px higher. The two short
// posts go first so that the plate covers their lower ends.
void drawPlate(cairo_t* cr, int rungY) {
    const double left = scene::kRungX - 36, right = scene::kRungX + 74;
    for (double x : {left + 10, right - 14}) {
        rect(cr, x, rungY - 14, 4, 12);
        picgen::fillOutlined(cr, c::metal, c::outline, 1.5);
    }
    picgen::roundedRect(cr, left, rungY - 5, right - left, 50, 7);
    picgen::fillOutlined(cr, c::plate, c::plateEdge, 3);
    picgen::roundedRect(cr, left - 1.5, rungY - 6.5, right - left + 3, 53, 8);
    setColour(cr, c::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The gap where the letter pair goes.
    picgen::roundedRect(cr, scene::kGapX + 1.5, rungY + 3.5, scene::kGapWidth - 3,
                        scene::kGapHeight - 3, 4);
    setColour(cr, c::slot);
    cairo_fill_preserve(cr);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, c::slotLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Dashes stay in the cairo state, and without this reset the outline of the next plate would
    // be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

// The order of the calls is the depth order: the pool must follow the deck, and the boards and
// plates must follow the ladder. The save and restore keep line widths and colours from leaking to
// the caller.
void drawPoolScene(cairo_t* cr) {
    cairo_save(cr);
    drawSky(cr);
    cloud(cr, 90, 70, 1.0);
    cloud(cr, 330, 40, 0.8);
    cloud(cr, 520, 110, 1.1);
    drawGarden(cr);
    drawDeck(cr);
    drawUmbrella(cr, 60, 348);
    drawPool(cr);
    drawLadder(cr);
    for (int top : scene::kBoardTop) drawBoard(cr, top);
    for (int y : scene::kRungY) drawPlate(cr, y);
    cairo_restore(cr);
}

std::unique_ptr<picgen::Sheet> poolTopSheet(const picgen::Canvas& poolScene) {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kPoolTopWidth, scene::kPoolTopHeight, 1, 1});
    sheet->drawFrame(0, [&poolScene](cairo_t* cr, int) {
        // Row 0 stays clear: the key colour at the top-left, water showing through.
        rect(cr, 0, 1, scene::kPoolTopWidth, scene::kPoolTopHeight);
        cairo_clip(cr);
        // The negative offset puts scene point (kPoolTopX, kPoolTopY) at the sprite's origin, so
        // the sprite matches the background without a seam when it is drawn at that place.
        cairo_set_source_surface(cr, poolScene.surface(), -scene::kPoolTopX, -scene::kPoolTopY);
        cairo_paint(cr);
    });
    return sheet;
}

}  // namespace dabbit
