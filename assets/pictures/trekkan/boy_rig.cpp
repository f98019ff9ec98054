/*
 * Draws a jointed boy as separate body parts and hangs them on one another in a rig. Each part is
 * painted around its own joint at the origin with y growing downwards, so limbs run down to the
 * next joint while torso and head rise into negative y. Variant 1 is the front view; other values
 * give the side view facing +x.
 */
#include "trekkan/boy_rig.h"

#include <numbers>

#include "shapes.h"
#include "trekkan/art_palette.h"

namespace trekkan {

namespace {

using picgen::mix;
using picgen::Rgb;
using namespace boy;
constexpr double kLine = 2;

// Back limbs are mixed 18% towards black, so a white channel of 255 comes out near 209.
Rgb shade(Rgb c, bool back) { return back ? mix(c, {0, 0, 0}, 0.18) : c; }

// A limb segment hanging from the origin down to (0, length).
void capsule(cairo_t* cr, double length, double width, Rgb fill) {
    // Starting half a width above the origin and adding a full width to the length puts the
    // centres of the round ends on the two joints. At width 11 the shape runs from -5.5 to length
    // + 5.5, so neighbouring segments still overlap when the joint bends.
    picgen::roundedRect(cr, -width / 2, -width / 2, width, length + width, width / 2);
    picgen::fillOutlined(cr, fill, colour::outline, kLine);
}

void thigh(cairo_t* cr, const Outfit& outfit, bool back) {
    capsule(cr, kThigh, 11, shade(colour::skin, back));
    picgen::roundedRect(cr, -7, -6, 14, 17, 4);
    picgen::fillOutlined(cr, shade(outfit.shorts, back), colour::outline, kLine);
}

void shin(cairo_t* cr, bool back) {
    capsule(cr, kShin, 9.5, shade(colour::skin, back));
    picgen::roundedRect(cr, -5, kShin - 7, 10, 8, 2);
    picgen::fillOutlined(cr, shade(colour::white, back), colour::outline, kLine);
}

void foot(cairo_t* cr, const Outfit& outfit, bool back, int variant) {
    if (variant == 1) {  // seen from the front
        picgen::roundedRect(cr, -7, -2, 14, kAnkleToSole + 2, 4);
    } else {
        // From -6 to 13, the longer end being the toe; the bottom edge lies exactly at
        // kAnkleToSole.
        picgen::roundedRect(cr, -6, -2, 19, kAnkleToSole + 2, 4);
    }
    picgen::fillOutlined(cr, shade(outfit.shoe, back), colour::outline, kLine);
    cairo_rectangle(cr, variant == 1 ? -6 : -5, kAnkleToSole - 2, variant == 1 ? 12 : 17, 1.5);
    picgen::setColour(cr, colour::white);
    cairo_fill(cr);
}

void upperArm(cairo_t* cr, const Outfit& outfit, bool back) {
    capsule(cr, kUpperArm, 8, shade(colour::skin, back));
    picgen::roundedRect(cr, -6, -6, 12, 14, 4);
    picgen::fillOutlined(cr, shade(outfit.shirt, back), colour::outline, kLine);
}

void forearm(cairo_t* cr, bool back) {
    capsule(cr, kForearm - 2, 7, shade(colour::skin, back));
    picgen::ellipse(cr, 0, kForearm, 5.5, 5.5);
    picgen::fillOutlined(cr, shade(colour::skin, back), colour::outline, kLine);
}

void torso(cairo_t* cr, const Outfit& outfit, int variant) {
    const double half = variant == 1 ? 15 : 12;
    // Shorts, then the T-shirt over them.
    picgen::roundedRect(cr, -half, -12, 2 * half, 16, 4);
    picgen::fillOutlined(cr, outfit.shorts, colour::outline, kLine);
    // The shirt ends at -9 and the shorts begin at -12, so they overlap by 3 and no gap shows at
    // the waist.
    picgen::roundedRect(cr, -half, -42, 2 * half, 33, 7);
    picgen::fillOutlined(cr, outfit.shirt, colour::outline, kLine);
    // A stripe across the shirt.
    cairo_rectangle(cr, -half + 1, -24, 2 * half - 2, 5);
    picgen::setColour(cr, outfit.stripe);
    cairo_fill(cr);
    if (variant != 1) {  // shading on the back
        cairo_rectangle(cr, -half + 1, -40, 5, 29);
        picgen::setColour(cr, mix(outfit.shirt, {0, 0, 0}, 0.15));
        cairo_fill(cr);
    }
}

void head(cairo_t* cr, int variant) {
    // Neck.
    cairo_rectangle(cr, -4, -6, 8, 8);
    picgen::fillOutlined(cr, colour::skin, colour::outline, kLine);
    const double cx = variant == 1 ? 0 : 2, cy = -20;
    picgen::ellipse(cr, cx, cy, 18, 18);
    picgen::fillOutlined(cr, colour::skin, colour::outline, kLine);
    // Hair: a cap of curls over the top (and the back in side view).
    cairo_new_path(cr);
    // With y pointing down, angles grow clockwise: 1.02 to 1.98 pi passes over the crown, while
    // the side view starts low behind the head at 0.62 pi. The curves then return as the hairline.
    if (variant == 1) {
        cairo_arc(cr, cx, cy, 19, std::numbers::pi * 1.02, std::numbers::pi * 1.98);
        cairo_curve_to(cr, cx + 12, cy - 12, cx - 12, cy - 12, cx - 18.5, cy - 2);
    } else {
        cairo_arc(cr, cx, cy, 19, std::numbers::pi * 0.62, std::numbers::pi * 1.9);
        cairo_curve_to(cr, cx + 8, cy - 12, cx - 4, cy - 14, cx - 8, cy - 4);
        cairo_curve_to(cr, cx - 10, cy + 2, cx - 10, cy + 8, cx - 9, cy + 16);
    }
    cairo_close_path(cr);
    picgen::fillOutlined(cr, colour::hair, colour::outline, kLine);
    auto eye = [cr](double x, double y) {
        picgen::ellipse(cr, x, y, 3.6, 4.6);
        picgen::fillOutlined(cr, colour::white, colour::outline, 1.2);
        picgen::ellipse(cr, x + 0.8, y + 0.6, 1.9, 2.6);
        picgen::setColour(cr, colour::outline);
        cairo_fill(cr);
    };
    if (variant == 1) {
        eye(cx - 7, cy - 2);
        eye(cx + 7, cy - 2);
        cairo_arc(cr, cx, cy + 5, 7, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    } else {
        eye(cx + 9, cy - 3);
        // Ear.
        picgen::ellipse(cr, cx - 3, cy + 1, 3.5, 4.5);
        picgen::fillOutlined(cr, mix(colour::skin, {0, 0, 0}, 0.12), colour::outline, 1.2);
        // Nose and smile.
        cairo_arc(cr, cx + 17.5, cy + 2, 2.6, -1.2, 1.6);
        picgen::setColour(cr, colour::outline);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, cx + 10, cy + 5, 5.5, 0.2 * std::numbers::pi, 0.7 * std::numbers::pi);
    }
    // Both branches leave just the smile as the current path, so this one stroke draws the mouth
    // in either view.
    picgen::setColour(cr, colour::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

picgen::Rig makeBoyRig(const Outfit& outfit) {
    picgen::Rig rig;
    // The lambda copies the outfit, so the rig does not depend on the caller's object staying
    // alive.
    rig.add("torso", "", {}, 50, [outfit](cairo_t* cr, int v) { torso(cr, outfit, v); });
    rig.add("head", "torso", {0, -40}, 60, [](cairo_t* cr, int v) { head(cr, v); });
    for (const bool back : {true, false}) {
        const std::string side = back ? "B" : "F";
        const int base = back ? 0 : 70;
        // The back arm normally gets layers 9 and 10, behind the back leg at 19 to 21. With
        // armsOverHead it gets 64 and 65, in front of the head at 60 but still behind the front
        // leg, which starts at 89.
        const int armBase = !back ? 100 : outfit.armsOverHead ? 55 : 0;
        rig.add("thigh" + side, "torso", {0, kHipJointY}, base + 20,
                [outfit, back](cairo_t* cr, int) { thigh(cr, outfit, back); });
        rig.add("shin" + side, "thigh" + side, {0, kThigh}, base + 19,
                [back](cairo_t* cr, int) { shin(cr, back); });
        // The foot is the top layer of its leg, so the shoe covers the end of the sock.
        rig.add("foot" + side, "shin" + side, {0, kShin}, base + 21,
                [outfit, back](cairo_t* cr, int v) { foot(cr, outfit, back, v); });
        rig.add("upperArm" + side, "torso", {0, kShoulderY}, armBase + 10,
                [outfit, back](cairo_t* cr, int) { upperArm(cr, outfit, back); });
        rig.add("forearm" + side, "upperArm" + side, {0, kUpperArm}, armBase + 9,
                [back](cairo_t* cr, int) { forearm(cr, back); });
    }
    return rig;
}

}  // namespace trekkan
