/*
 * Draws the walking camel, camg.gif, and the palm group, trees.gif. The camel is a jointed rig
 * whose parts are fixed cairo drawings: for each frame a pose is worked out from the frame number,
 * checked for contact with the ground and then drawn into its sheet cell. The rig is built once
 * and shared by the frames, so only the pose changes. Scene layout constants set the saddle height
 * and the ground line, which ties the art to the stage. The palms are a single still frame and use
 * none of the rig.
 */
#include "trekkan/camel.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "rig.h"
#include "trekkan/scene/TrekkanLayout.h"
#include "shapes.h"
#include "trekkan/art_palette.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;

namespace {

using picgen::mix;
using picgen::Pose;
using picgen::Rgb;
using picgen::Vec;
constexpr double kPi = std::numbers::pi;
constexpr int kFrames = scene::kLastCamelFrame + 1;
constexpr double kLine = 2;
// The block rides with its bottom edge this far below the frame's top (stage y 433).
constexpr double kSaddleTop =
    scene::kCamelBlockY + scene::kBlockH * scene::kCamelBlockScale / 100 - scene::kCamelY;
// Ground line in frame coordinates, one pixel above the scene's feet line. camelPose plants the
// hooves on it and checkCamelFeet measures against it.
constexpr double kGround = scene::kCamelFeetY - scene::kCamelY - 1;
// Hip to knee, knee to ankle, ankle to sole. A leg spans at most 34 + 30 + 5 = 69 px, so
// shortening a part or moving the hips up can leave the hooves short of the ground and make
// checkCamelFeet throw.
constexpr double kUpperLeg = 34, kLowerLeg = 30, kHoof = 5;
constexpr double kHipY = 72;

Rgb fur(bool far) { return far ? mix(colour::camel, {0, 0, 0}, 0.2) : colour::camel; }

void legUpper(cairo_t* cr, bool far) {
    cairo_move_to(cr, -8, -4);
    cairo_curve_to(cr, -9, 14, -5, 26, -4, kUpperLeg);
    cairo_line_to(cr, 4, kUpperLeg);
    cairo_curve_to(cr, 6, 24, 9, 12, 8, -4);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, fur(far), colour::outline, kLine);
}

// The origin is the knee. The foot starts 1 px up inside the shank so no gap shows, and its sole
// lies at kLowerLeg + kHoof, the point that camelPose places and checkCamelFeet reads.
void legLower(cairo_t* cr, bool far) {
    picgen::ellipse(cr, 0, 0, 5.5, 5);  // knobbly knee
    picgen::fillOutlined(cr, fur(far), colour::outline, kLine);
    picgen::roundedRect(cr, -3.5, 0, 7, kLowerLeg, 3);
    picgen::fillOutlined(cr, fur(far), colour::outline, kLine);
    // Broad soft foot.
    picgen::roundedRect(cr, -7, kLowerLeg - 1, 14, kHoof + 1, 3);
    picgen::fillOutlined(cr, mix(fur(far), colour::outline, 0.35), colour::outline, kLine);
}

void body(cairo_t* cr) {
    // Tail.
    cairo_move_to(cr, 146, 42);
    cairo_curve_to(cr, 158, 50, 160, 64, 156, 80);
    // One path stroked twice: the 5 px dark line leaves a 1.25 px rim on each side of the 2.5 px
    // fur line. The barrel, drawn next, covers the tail's root.
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, colour::camel);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Barrel with the hump.
    cairo_move_to(cr, 38, 52);
    cairo_curve_to(cr, 40, 30, 58, 22, 70, 18);
    cairo_curve_to(cr, 86, 4, 110, 4, 124, 18);
    cairo_curve_to(cr, 140, 24, 152, 36, 150, 56);
    cairo_curve_to(cr, 150, 72, 140, 80, 124, 80);
    cairo_line_to(cr, 56, 80);
    cairo_curve_to(cr, 42, 80, 36, 68, 38, 52);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::camel, colour::outline, kLine);
    // Belly shade.
    cairo_move_to(cr, 50, 74);
    cairo_curve_to(cr, 80, 80, 120, 80, 140, 72);
    picgen::setColour(cr, mix(colour::camel, {0, 0, 0}, 0.18));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Saddle blanket over the hump and the flat board the block rides on.
    cairo_move_to(cr, 52, kSaddleTop + 2);
    cairo_line_to(cr, 142, kSaddleTop + 2);
    cairo_curve_to(cr, 146, 30, 140, 44, 128, 46);
    cairo_line_to(cr, 66, 46);
    cairo_curve_to(cr, 54, 44, 48, 30, 52, kSaddleTop + 2);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::saddle, colour::outline, kLine);
    for (double x = 62; x < 136; x += 12) {  // tassels
        picgen::ellipse(cr, x, 48, 3, 3);
        picgen::fillOutlined(cr, colour::shirt, colour::outline, 1.2);
    }
    // The board runs from 1 px above kSaddleTop to 4 px below it, so the block's bottom edge meets
    // it without a gap. Board and blanket top follow kSaddleTop, but the hump and the blanket's
    // hem are fixed numbers and would need moving by hand.
    cairo_rectangle(cr, 46, kSaddleTop - 1, 90, 5);
    picgen::fillOutlined(cr, colour::wood, colour::outline, kLine);
}

// Drawn from the chest (the joint): the neck dips forward and rises to the head on the left.
void neckAndHead(cairo_t* cr) {
    // The base overlaps the barrel, so rocking the neck opens no gap. The head belongs to the same
    // part and moves rigidly with it.
    cairo_move_to(cr, 4, 14);
    cairo_curve_to(cr, -10, 22, -26, 18, -30, 2);
    cairo_curve_to(cr, -33, -8, -34, -18, -32, -26);
    cairo_line_to(cr, -14, -28);
    cairo_curve_to(cr, -16, -18, -16, -8, -10, -4);
    cairo_curve_to(cr, -4, 0, 0, -8, 4, -14);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::camel, colour::outline, kLine);
    // The head, its long muzzle pointing left.
    cairo_move_to(cr, -10, -30);
    cairo_curve_to(cr, -10, -42, -20, -46, -30, -45);
    cairo_curve_to(cr, -42, -44, -50, -40, -51, -33);
    cairo_curve_to(cr, -52, -26, -46, -22, -38, -23);
    cairo_curve_to(cr, -30, -23, -22, -20, -14, -22);
    cairo_curve_to(cr, -10, -24, -10, -27, -10, -30);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::camel, colour::outline, kLine);
    // Ear, eye with a heavy lid, nostril and a content smile.
    picgen::ellipse(cr, -12, -44, 3, 5);
    picgen::fillOutlined(cr, mix(colour::camel, {0, 0, 0}, 0.2), colour::outline, 1.5);
    picgen::ellipse(cr, -22, -37, 4, 4);
    picgen::fillOutlined(cr, colour::white, colour::outline, 1.3);
    picgen::ellipse(cr, -23, -36, 2, 2.4);
    picgen::setColour(cr, colour::outline);
    cairo_fill(cr);
    cairo_move_to(cr, -27, -40);
    cairo_curve_to(cr, -23, -42.5, -19, -42.5, -16, -39.5);
    cairo_move_to(cr, -47, -37);
    cairo_line_to(cr, -44, -36);
    cairo_move_to(cr, -49, -28);
    cairo_curve_to(cr, -44, -25, -38, -26, -34, -28);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Depths give the painting order: far legs 10 and 11, body 50, neck 60, near legs 70 and 71.
// Within a leg the upper part lies over the lower one and overlaps the knee.
picgen::Rig makeCamelRig() {
    picgen::Rig rig;
    rig.add("body", "", {}, 50, [](cairo_t* cr, int) { body(cr); });
    rig.add("neck", "body", {54, 50}, 60, [](cairo_t* cr, int) { neckAndHead(cr); });
    // Legs on the far side (behind the body) and the near side, front and back.
    const struct {
        const char* name;
        Vec hip;
        bool far;
    } legs[] = {{"frontFar", {60, kHipY}, true},
                {"backFar", {128, kHipY}, true},
                {"frontNear", {52, kHipY}, false},
                {"backNear", {120, kHipY}, false}};
    for (const auto& leg : legs) {
        const std::string name = leg.name;
        const int depth = leg.far ? 10 : 70;
        // Copied so the lambdas can hold it by value: they run after this function has returned
        // and the legs table is gone.
        const bool far = leg.far;
        rig.add(name + "Upper", "body", leg.hip, depth + 1,
                [far](cairo_t* cr, int) { legUpper(cr, far); });
        rig.add(name + "Lower", name + "Upper", {0, kUpperLeg}, depth,
                [far](cairo_t* cr, int) { legLower(cr, far); });
    }
    return rig;
}

// A pace: the two legs of one side move together. Frames count down as the camel walks in,
// so the cycle runs forwards with falling frame numbers.
Pose camelPose(const picgen::Rig& rig, int frame) {
    Pose pose;
    pose.origin = {0, 0};
    // The last frame gives t = 0 and frame 0 stops one step short of 1, so the loop closes evenly.
    // Dividing by kFrames - 1 would show the same pose twice in a row.
    const double t = double(kFrames - 1 - frame) / kFrames;
    const double stride = 30;
    // Aims one sole, with u as that leg's own phase. The foot is 15 px left of the hip at u = 0,
    // under it at 0.25 and 15 px right at 0.5; at 0.75 it is under the hip again, lifted 10 px.
    // Both branches agree where they meet, so the foot doesn't jump.
    auto place = [&](const std::string& leg, double u, double hipX, double bend) {
        u = std::fmod(u, 1.0);
        double dx, lift;
        if (u < 0.5) {
            dx = -stride / 2 + stride * (u / 0.5);  // stance: the foot slides back (right)
            lift = 0;
        } else {
            const double w = (u - 0.5) / 0.5;
            dx = stride / 2 - stride * (w * w * (3 - 2 * w));
            lift = 10 * std::sin(kPi * w);
        }
        rig.reach(pose, leg + "Upper", leg + "Lower", {0, kLowerLeg + kHoof},
                  {hipX + dx, kGround - lift}, bend);
    };
    // The sides are half a cycle apart, so one pair stands while the other swings. The hip
    // positions repeat those in makeCamelRig and must change with them. Opposite bend signs fold
    // front and back legs in opposite directions.
    place("frontFar", t + 0.5, 60, -1);
    place("backFar", t + 0.5, 128, +1);
    place("frontNear", t, 52, -1);
    place("backNear", t, 120, +1);
    // Two nods per cycle, one for each side's step; a whole number keeps the loop seamless.
    pose.angles["neck"] = 3 * std::sin(4 * kPi * t);
    return pose;
}

// Takes the lowest of the four soles (y grows downwards) and throws if it is over 1 px off the
// ground line in either direction. One planted hoof is enough, so a swinging pair passes.
void checkCamelFeet(const picgen::Rig& rig, const Pose& pose, int frame) {
    double lowest = 0;
    for (const char* leg : {"frontFarLower", "backFarLower", "frontNearLower", "backNearLower"})
        lowest = std::max(lowest, rig.locate(pose, leg, {0, kLowerLeg + kHoof}).y);
    if (std::abs(lowest - kGround) > 1.0)
        throw std::logic_error("camg frame " + std::to_string(frame) + ": hooves above the sand");
}

void palm(cairo_t* cr, double baseX, double baseY, double height, double lean) {
    const double topX = baseX + lean, topY = baseY - height;
    // Ringed trunk.
    cairo_move_to(cr, baseX - 9, baseY);
    cairo_curve_to(cr, baseX - 6, baseY - height * 0.5, topX - 8 + lean * 0.2, topY + 20, topX - 4,
                   topY);
    cairo_line_to(cr, topX + 4, topY);
    cairo_curve_to(cr, topX + 6 + lean * 0.2, topY + 20, baseX + 6, baseY - height * 0.5, baseX + 9,
                   baseY);
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::trunk, colour::outline, kLine);
    picgen::setColour(cr, mix(colour::trunk, {0, 0, 0}, 0.3));
    cairo_set_line_width(cr, 1.5);
    for (double s = 0.1; s < 0.95; s += 0.09) {
        // Squaring s bends the rings along the leaning trunk: halfway up, only a quarter of the
        // lean is reached. The rings narrow with the taper and collect in one path, stroked after
        // the loop.
        const double x = baseX + (topX - baseX) * s * s, y = baseY - height * s;
        cairo_move_to(cr, x - 7 + s * 3, y);
        cairo_line_to(cr, x + 7 - s * 3, y + 2);
    }
    cairo_stroke(cr);
    // Fronds, each a curved leaf with a midrib.
    const double angles[] = {-160, -130, -95, -60, -25, 10, 160, 200};
    for (double a : angles) {
        const double r = a * kPi / 180;
        const double len = 62;
        // Angles are in degrees with y downwards, so -90 is straight up. Height is flattened to
        // 0.6 and dropped by 22 to make the tips droop: at 10 degrees the tip lies 61 px right of
        // the crown and about 28 px below it.
        const double ex = topX + std::cos(r) * len, ey = topY + std::sin(r) * len * 0.6 + 22;
        const double mx = topX + std::cos(r) * len * 0.55, my = topY + std::sin(r) * len * 0.5 - 10;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx - 8 * std::sin(r), my - 8, mx, my + 4, ex, ey);
        cairo_curve_to(cr, mx + 6, my + 14, mx + 8 * std::sin(r), my + 10, topX, topY + 2);
        cairo_close_path(cr);
        picgen::fillOutlined(cr,
                             std::abs(a) > 120 ? mix(colour::leaf, {0, 0, 0}, 0.2) : colour::leaf,
                             colour::outline, 1.6);
        cairo_move_to(cr, topX, topY + 1);
        cairo_curve_to(cr, mx, my + 2, mx + 2, my + 6, ex, ey);
        picgen::setColour(cr, mix(colour::leaf, colour::white, 0.35));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Dates.
    for (int i = 0; i < 3; ++i) {
        picgen::ellipse(cr, topX - 5 + i * 5, topY + 6 + (i % 2) * 2, 3, 3);
        picgen::fillOutlined(cr, colour::orange, colour::outline, 1);
    }
}

}  // namespace

picgen::IndexedImage drawCamel(picgen::PictureSet& set) {
    const picgen::Rig rig = makeCamelRig();
    picgen::Sheet sheet({scene::kCamelW, scene::kCamelH, 5, 4});
    // The grid has 20 cells, so kFrames must not exceed that. A pose that fails its check throws
    // before writeSprite, and no sheet is written.
    for (int frame = 0; frame < kFrames; ++frame) {
        const Pose pose = camelPose(rig, frame);
        checkCamelFeet(rig, pose, frame);
        sheet.drawFrame(frame, [&](cairo_t* cr, int) { rig.draw(cr, pose); });
    }
    return set.writeSprite("camg.gif", sheet, 2);
}

picgen::IndexedImage drawTrees(picgen::PictureSet& set) {
    picgen::Sheet sheet({scene::kTreesW, scene::kTreesH});
    // Later palms paint over earlier ones, so the shortest, drawn last, stands in front.
    sheet.drawFrame(0, [](cairo_t* cr, int) {
        // Palms stand right of the stair, so its slots and endings stay clear.
        palm(cr, 330, 216, 170, -18);
        palm(cr, 205, 216, 130, 14);
        palm(cr, 402, 216, 150, -8);
        palm(cr, 275, 216, 105, 20);
    });
    return set.writeSprite("trees.gif", sheet, 1);
}

}  // namespace trekkan
