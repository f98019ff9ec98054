/*
 * Draws a cut-out boy with cairo and poses him by saying where his hands and feet go. The drawing
 * functions work in the coordinates of their own joint, y growing downward, and buildRig hangs
 * them on one another as a tree rooted at the pelvis. A caller takes a pose from boyPose, sets any
 * body angles, then calls placeFoot and placeHand, which bend two joints of a limb and throw when
 * the target is missed. That order matters: the limbs hang from pelvis and torso, so turning those
 * later carries hands and feet off their targets unchecked.
 */
#include "boy_rig.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "pool_palette.h"
#include "shapes.h"

namespace dabbit {

namespace {

using picgen::Vec;
namespace c = colour;
constexpr double kOutline = 1.7;
constexpr double kPi = std::numbers::pi;

// A head variant packs view and face as view + 3 * face. Cheering seen from the back is 2 + 3 * 1
// = 5; 5 % 3 = 2 and 5 / 3 = 1 give both back. Parts that store the view alone pass through the
// modulo unchanged.
View viewOf(int variant) { return static_cast<View>(variant % 3); }
Face faceOf(int variant) { return static_cast<Face>(variant / 3); }

// A limb segment hanging from its joint: an outlined round-ended bar.
void capsule(cairo_t* cr, double length, double width, picgen::Rgb fill) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, length);
    picgen::setColour(cr, c::outline);
    cairo_set_line_width(cr, width + 2 * kOutline);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the line is laid again for the narrower stroke. What stays
    // visible of the wide one is a rim of kOutline: a shin of 7.2 lies on a bar of 10.6.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, length);
    picgen::setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void outlined(cairo_t* cr, picgen::Rgb fill) {
    picgen::fillOutlined(cr, fill, c::outline, kOutline);
}

void eye(cairo_t* cr, double x, double y) {
    picgen::ellipse(cr, x, y, 2.1, 2.9);
    picgen::setColour(cr, c::eye);
    cairo_fill(cr);
    picgen::ellipse(cr, x + 0.6, y - 1.1, 0.8, 0.8);
    picgen::setColour(cr, c::white);
    cairo_fill(cr);
}

void mouth(cairo_t* cr, double x, double y, double halfWidth, Face face) {
    if (face == Face::smile) {
        cairo_move_to(cr, x - halfWidth, y - 1);
        cairo_curve_to(cr, x - halfWidth / 2, y + 2.2, x + halfWidth / 2, y + 2.2, x + halfWidth,
                       y - 1);
        picgen::setColour(cr, c::outline);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    // An open mouth: a big laugh, or a round puff of breath while swimming.
    if (face == Face::cheer) {
        cairo_move_to(cr, x - halfWidth - 0.5, y - 1.5);
        cairo_curve_to(cr, x - halfWidth, y + 5, x + halfWidth, y + 5, x + halfWidth + 0.5,
                       y - 1.5);
        cairo_close_path(cr);
    } else {
        picgen::ellipse(cr, x, y, halfWidth * 0.6, 2.2);
    }
    picgen::fillOutlined(cr, c::mouth, c::outline, 1.2);
    if (face == Face::cheer) {
        picgen::ellipse(cr, x, y + 2.2, halfWidth * 0.55, 1.3);
        picgen::setColour(cr, c::tongue);
        cairo_fill(cr);
    }
}

// The origin is the neck joint and the skull's centre lies 14 above it. Later shapes cover earlier
// ones, so the order counts: the oval of the face hides the top of the neck and the inner part of
// the ears in the front view.
void head(cairo_t* cr, int variant) {
    const View view = viewOf(variant);
    const Face face = faceOf(variant);
    const double cy = -14, r = 14.5;
    // Neck, ears, face, hair.
    cairo_rectangle(cr, -3.5, -4, 7, 6);
    outlined(cr, c::skin);
    if (view == View::side) {
        picgen::ellipse(cr, -3, -13, 3.6, 4.6);
        outlined(cr, c::skin);
    } else {
        for (double side : {-1.0, 1.0}) {
            picgen::ellipse(cr, side * 13.5, -12, 3, 3.8);
            outlined(cr, c::skin);
        }
    }
    picgen::ellipse(cr, 0, cy, r, r * 0.97);
    outlined(cr, c::skin);
    if (view == View::side) {
        picgen::ellipse(cr, -3, -13, 1.6, 2.4);
        picgen::setColour(cr, c::skinShade);
        cairo_fill(cr);
        picgen::ellipse(cr, 14.2, -11.5, 2.6, 2.3);
        outlined(cr, c::skin);
        // Plain skin without an outline covers the inner edge of the nose, so that it grows out of
        // the face instead of sitting on it as a ring.
        picgen::ellipse(cr, 12.5, -11.5, 2.4, 2.0);
        picgen::setColour(cr, c::skin);
        cairo_fill(cr);
    }
    // Hair: a cap over the crown with a tuft at the front.
    cairo_new_path(cr);
    if (view == View::side) {
        // Cairo's angles run clockwise on screen from the right: this arc starts low at the back
        // of the head (144 degrees), passes over the crown and ends at the forehead (about 338).
        // The points after it cut the fringe on the way back.
        cairo_arc(cr, 0, cy - 0.5, r + 1.5, kPi * 0.80, kPi * 1.88);
        cairo_line_to(cr, 9, -22);
        cairo_line_to(cr, 5, -24.5);
        cairo_line_to(cr, 1, -21);
        cairo_line_to(cr, -6, -18);
        cairo_line_to(cr, -9, -10);
        cairo_close_path(cr);
    } else if (view == View::front) {
        cairo_arc(cr, 0, cy - 0.5, r + 1.5, kPi * 1.05, kPi * 1.95);
        cairo_line_to(cr, 11, -21);
        cairo_line_to(cr, 6, -23.5);
        cairo_line_to(cr, 2, -21);
        cairo_line_to(cr, -3, -23.5);
        cairo_line_to(cr, -8, -21);
        cairo_line_to(cr, -12, -19);
        cairo_close_path(cr);
    } else {
        cairo_arc(cr, 0, cy - 0.5, r + 1.5, kPi * 0.93, kPi * 2.07);
        cairo_curve_to(cr, 10, -4, -10, -4, -15.5, -10);
        cairo_close_path(cr);
    }
    outlined(cr, c::hair);
    if (view != View::back) {
        // A shine on the hair.
        cairo_arc(cr, 0, cy - 0.5, r - 2, kPi * 1.25, kPi * 1.45);
        picgen::setColour(cr, c::hairLight);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        // A shine and a tuft at the crown, so the back of the head reads as hair.
        cairo_arc(cr, 0, cy - 0.5, r - 2.5, kPi * 1.2, kPi * 1.45);
        picgen::setColour(cr, c::hairLight);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, -3, -29);
        cairo_line_to(cr, -1, -33.5);
        cairo_line_to(cr, 1, -29.5);
        cairo_line_to(cr, 4, -32.5);
        cairo_line_to(cr, 4.5, -28.5);
        picgen::fillOutlined(cr, c::hair, c::outline, 1.3);
        // The back view ends here, so the face half of the variant makes no difference to it.
        return;
    }
    if (view == View::side) {
        eye(cr, 7.5, -15);
        picgen::ellipse(cr, 5, -8.5, 2.6, 1.6);
        picgen::setColour(cr, c::cheek);
        cairo_fill(cr);
        mouth(cr, 9.5, -6.5, 3.2, face);
    } else {
        eye(cr, -5.5, -15);
        eye(cr, 5.5, -15);
        for (double side : {-1.0, 1.0}) {
            picgen::ellipse(cr, side * 8.5, -9, 2.6, 1.6);
            picgen::setColour(cr, c::cheek);
            cairo_fill(cr);
        }
        picgen::ellipse(cr, 0, -10.5, 1.5, 1.1);
        picgen::setColour(cr, c::skinShade);
        cairo_fill(cr);
        mouth(cr, 0, -6, 4.5, face);
    }
}

void torso(cairo_t* cr, int variant) {
    const double half = viewOf(variant) == View::side ? 7.5 : 11;
    // The shirt reaches 2 below its joint, which sits 3 above the pelvis joint, so it ends at -1
    // in pelvis coordinates while the trunks begin at -4. This overlap keeps the waist closed when
    // the torso leans.
    picgen::roundedRect(cr, -half, -25, 2 * half, 27, 6);
    outlined(cr, c::shirt);
    cairo_rectangle(cr, -half + 1, -4, 2 * half - 2, 3);
    picgen::setColour(cr, c::shirtShade);
    cairo_fill(cr);
    if (viewOf(variant) == View::front) {
        // A round neckline.
        cairo_arc(cr, 0, -25.5, 4.5, 0.15 * kPi, 0.85 * kPi);
        picgen::setColour(cr, c::outline);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void pelvis(cairo_t* cr, int variant) {
    const bool side = viewOf(variant) == View::side;
    const double left = side ? -8 : -11, right = side ? 9 : 11;
    picgen::roundedRect(cr, left, -4, right - left, 14, 4);
    outlined(cr, c::trunks);
    cairo_rectangle(cr, left + 1, -3, right - left - 2, 2.5);
    picgen::setColour(cr, c::white);
    cairo_fill(cr);
}

void upperArm(cairo_t* cr, int) {
    capsule(cr, boy::kUpperArm, 6.5, c::skin);
    cairo_move_to(cr, -4, -3);
    cairo_curve_to(cr, -4, -6, 4, -6, 4, -3);
    cairo_line_to(cr, 4.8, 7);
    cairo_line_to(cr, -4.8, 7);
    cairo_close_path(cr);
    outlined(cr, c::shirt);
}

void forearm(cairo_t* cr, int) {
    capsule(cr, boy::kForearm, 6, c::skin);
    // The hand is centred on kHandReach, the same point placeHand brings to its target; move one
    // without the other and the drawn hand misses the tile.
    picgen::ellipse(cr, 0, boy::kHandReach, 4.3, 4.3);
    outlined(cr, c::skin);
}

void thigh(cairo_t* cr, int) {
    capsule(cr, boy::kThigh, 8.5, c::skin);
    picgen::roundedRect(cr, -5.6, -4, 11.2, 12, 3);
    outlined(cr, c::trunks);
}

void shin(cairo_t* cr, int) { capsule(cr, boy::kShin, 7.2, c::skin); }

void foot(cairo_t* cr, int variant) {
    if (viewOf(variant) == View::side)
        picgen::roundedRect(cr, -4.5, -2.5, 14.5, 6.5, 3.2);
    else
        picgen::ellipse(cr, 0, 1.5, 4.8, 2.7);
    outlined(cr, c::skin);
}

// The depths rank the parts from the far arm at 1 to the near arm at 7, with the legs behind the
// trunks. A straight leg measures 5 + 16 + 15 + 4 = 40 from pelvis joint to sole, which is
// kHipAboveGround; change a joint offset or a length and that constant must follow.
picgen::Rig buildRig() {
    picgen::Rig rig;
    rig.add("pelvis", "", {}, 4, pelvis);
    rig.add("torso", "pelvis", {0, -3}, 5, torso);
    rig.add("head", "torso", {0, -25}, 6, head);
    rig.add("upperArmFar", "torso", boy::kShoulder, 1, upperArm);
    rig.add("forearmFar", "upperArmFar", {0, boy::kUpperArm}, 1, forearm);
    rig.add("upperArmNear", "torso", boy::kShoulder, 7, upperArm);
    rig.add("forearmNear", "upperArmNear", {0, boy::kUpperArm}, 7, forearm);
    for (const char* side : {"Far", "Near"}) {
        const std::string s = side;
        const int depth = s == "Far" ? 2 : 3;
        rig.add("thigh" + s, "pelvis", {1, 5}, depth, thigh);
        rig.add("shin" + s, "thigh" + s, {0, boy::kThigh}, depth, shin);
        rig.add("foot" + s, "shin" + s, {0, boy::kShin}, depth, foot);
    }
    return rig;
}

std::string limb(const char* part, bool near) {
    return std::string(part) + (near ? "Near" : "Far");
}

// A limb too short for its target would leave a sole in the air or a hand off the tile: the
// build stops rather than draw it.
void expectReached(const picgen::Pose& pose, const std::string& part, Vec end, Vec target,
                   const char* what) {
    // Measures where the limb really ended. With an upright pelvis, a sole asked for 43 straight
    // below the hip joint's x puts the ankle 34 from that joint, but thigh and shin span 31, so
    // the miss is at least 3 and exceeds the 1.5 allowed.
    const Vec got = boyRig().locate(pose, part, end);
    if (std::hypot(got.x - target.x, got.y - target.y) > 1.5)
        throw std::logic_error(std::string(what) + " does not reach (" + std::to_string(target.x) +
                               ", " + std::to_string(target.y) + ")");
}

}  // namespace

const picgen::Rig& boyRig() {
    // Built on the first call and shared by later ones; the poses hold what differs between
    // frames.
    static const picgen::Rig rig = buildRig();
    return rig;
}

picgen::Pose boyPose(View view, Vec hip, bool facingLeft, Face face) {
    picgen::Pose pose;
    pose.origin = hip;
    pose.mirrored = facingLeft;
    const int v = static_cast<int>(view);
    for (const char* part : {"pelvis", "torso", "footNear", "footFar"}) pose.variants[part] = v;
    pose.variants["head"] = v + 3 * static_cast<int>(face);
    if (view != View::side) {
        // Seen from the front or back, the limbs move apart to the two sides. The hip joint is at
        // x 1, so 5 and -7 put the legs at 6 and -6.
        pose.shifts["upperArmNear"] = {11, 1};
        pose.shifts["upperArmFar"] = {-12, 1};
        pose.shifts["thighNear"] = {5, 0};
        pose.shifts["thighFar"] = {-7, 0};
    } else {
        pose.shifts["upperArmFar"] = {-1.5, 0};
        pose.shifts["thighFar"] = {-2, 0};
    }
    return pose;
}

void placeFoot(picgen::Pose& pose, bool near, Vec sole, double footTilt) {
    const picgen::Rig& rig = boyRig();
    const Vec ankle{sole.x, sole.y - boy::kAnkleToSole};
    const bool side = pose.variants["pelvis"] == static_cast<int>(View::side);
    // In the side view both knees bend the same way, forward; otherwise the signs differ so that
    // the knees part outward.
    rig.reach(pose, limb("thigh", near), limb("shin", near), {0, boy::kShin}, ankle,
              side ? -1 : (near ? -1 : 1));
    // Must follow reach, which settles the shin's angle. Subtracting that angle cancels the lean
    // inherited from the leg: a shin at 20 degrees and no tilt give the foot -20, which is level.
    pose.angles[limb("foot", near)] = footTilt - rig.worldAngle(pose, limb("shin", near));
    expectReached(pose, limb("shin", near), {0, boy::kShin}, ankle,
                  near ? "near foot" : "far foot");
}

void placeHand(picgen::Pose& pose, bool near, Vec hand, bool elbowOut) {
    double bend = 1;
    if (elbowOut) {
        // With bend +1 the elbow lies on the clockwise side of the shoulder-to-hand line.
        const Vec shoulder = boyRig().locate(pose, limb("upperArm", near));
        // A mirrored pose flips x, so the distance is turned back into the rig's own unmirrored
        // direction before a side is chosen.
        const double dx = (hand.x - shoulder.x) * (pose.mirrored ? -1 : 1);
        const double dy = hand.y - shoulder.y;
        const double outward = near ? 1 : -1;
        // The near arm's outside is toward +x. With its hand below the shoulder, dy > 0 gives -1,
        // with the hand raised +1; both put the elbow outward, and the far arm takes the opposite
        // signs.
        bend = -dy * outward > 0 ? 1 : -1;
        // For a hand 20 across and 5 down, 5 < 6 and this rule wins; at 7 down the outward rule
        // stands.
        if (std::abs(dy) < 0.3 * std::abs(dx)) bend = dx > 0 ? 1 : -1;  // sideways: elbow down
    }
    boyRig().reach(pose, limb("upperArm", near), limb("forearm", near), {0, boy::kHandReach}, hand,
                   bend);
    expectReached(pose, limb("forearm", near), {0, boy::kHandReach}, hand,
                  near ? "near hand" : "far hand");
}

}  // namespace dabbit
