#include "boy_poses.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "boy_rig.h"
#include "dabbit/scene/PoolScene.h"
#include "pool_palette.h"
#include "shapes.h"

namespace dabbit {

namespace scene = lexova::dabbit::scene;

namespace {

using picgen::Pose;
using picgen::Vec;
namespace c = colour;
constexpr double kPi = std::numbers::pi;
// Soles rest on the bottom pixel row of a cell.
constexpr double kSmallSole = scene::kSmallBoyHeight - 1.5;
constexpr double kLargeSole = scene::kLargeBoyHeight - 1.5;
// The second sheet's cells sit 24 px left of and 10 px above the first sheet's at the leap.
constexpr Vec kLargeFromSmall{24, 10};

double clamp01(double u) { return std::clamp(u, 0.0, 1.0); }
double ease(double u) { return 0.5 - 0.5 * std::cos(kPi * clamp01(u)); }
double mixd(double a, double b, double t) { return a + (b - a) * t; }
Vec mixv(Vec a, Vec b, double t) { return a + (b - a) * t; }

void drawBoy(cairo_t* cr, const Pose& pose) { boyRig().draw(cr, pose); }

// Draws the boy with `held` between his far arm and body and his near arm, so that the near
// hand lies over what he holds.
void drawHolding(cairo_t* cr, const Pose& pose, const std::function<void(cairo_t*)>& held) {
    Pose body = pose;
    body.hidden["upperArmNear"] = body.hidden["forearmNear"] = true;
    drawBoy(cr, body);
    held(cr);
    Pose arm = pose;
    for (const char* part : kBoyParts) arm.hidden[part] = true;
    arm.hidden["upperArmNear"] = arm.hidden["forearmNear"] = false;
    drawBoy(cr, arm);
}

// The tile held flat like a tray, tilted a little toward the viewer: its top face and its
// front edge show.
void drawTray(cairo_t* cr, Vec centre, double width) {
    const double depth = 11, skew = 5;
    auto face = [&](double inset) {
        cairo_move_to(cr, centre.x - width / 2 + inset * 1.5, centre.y - inset);
        cairo_line_to(cr, centre.x + width / 2 - inset * 1.5, centre.y - inset);
        cairo_line_to(cr, centre.x + width / 2 + skew - inset * 1.5, centre.y - depth + inset);
        cairo_line_to(cr, centre.x - width / 2 + skew + inset * 1.5, centre.y - depth + inset);
        cairo_close_path(cr);
    };
    picgen::roundedRect(cr, centre.x - width / 2, centre.y - 1, width, 5, 1.5);
    picgen::fillOutlined(cr, c::tileShade, c::outline, 1.5);
    face(0);
    picgen::fillOutlined(cr, c::tile, c::outline, 1.5);
    face(2.5);
    picgen::setColour(cr, c::tileLight);
    cairo_fill(cr);
}

// The tile held up and turning to face the viewer; its letters show once it faces front.
void drawTurningTile(cairo_t* cr, Vec centre, double widthScale) {
    const double w = 41 * widthScale;
    picgen::roundedRect(cr, centre.x - w / 2, centre.y - 12, w, 27, 4);
    picgen::fillOutlined(cr, c::tileShade, c::outline, 1.5);
    picgen::roundedRect(cr, centre.x - w / 2, centre.y - 14, w, 26, 4);
    picgen::fillOutlined(cr, c::tile, c::outline, 1.5);
}

// ---- Walking and running -------------------------------------------------------------------

struct Gait {
    Vec cellAtStep0;                       // stage position of the cell at step 0
    Vec cellStep;                          // stage movement of the cell per step
    double hipX;                           // hip's x in the cell
    std::function<double(double)> soleAt;  // stage sole height at a stage x
    double stepLength;                     // how far a planted foot travels under the hip
    double lift;                           // height of a swinging foot
    double stance;                         // part of the cycle a foot is planted
    bool facingLeft;
};

Vec cellAt(const Gait& g, double step) { return g.cellAtStep0 + g.cellStep * step; }

struct FootPlace {
    double stageX, lift, tilt;
};

// Where one foot of a 16-step cycle is: a planted foot stays on its stage spot while the cell
// moves, a swinging foot arcs forward to the next spot.
FootPlace footOf(const Gait& g, int step, bool near) {
    const double forward = g.facingLeft ? -1 : 1;
    const double t = std::fmod(step / 16.0 + (near ? 0.0 : 0.5), 1.0);
    const double hipStageX = cellAt(g, step).x + g.hipX;
    if (t < g.stance)
        return {hipStageX + forward * (g.stepLength / 2 - g.stepLength * t / g.stance), 0, 0};
    const double u = (t - g.stance) / (1 - g.stance);
    return {hipStageX + forward * (-g.stepLength / 2 + g.stepLength * ease(u)),
            g.lift * std::sin(kPi * u), 25 * (1 - u) * std::sin(kPi * u)};
}

// Puts the hip over the feet's ground, then both feet.
void gaitLegs(Pose& pose, const Gait& g, int step, double hipDrop) {
    const Vec cell = cellAt(g, step);
    const FootPlace near = footOf(g, step, true), far = footOf(g, step, false);
    // On a step the hip stays over the lower foot's ground, so that leg still reaches it.
    const double ground = std::max(g.soleAt(near.stageX), g.soleAt(far.stageX));
    pose.origin = {g.hipX, ground - cell.y - boy::kHipAboveGround + hipDrop};
    for (const auto& [isNear, foot] : {std::pair{true, near}, std::pair{false, far}})
        placeFoot(pose, isNear, {foot.stageX - cell.x, g.soleAt(foot.stageX) - foot.lift - cell.y},
                  foot.tilt);
}

// 1 when both feet are down (steps 0 and 8 of a cycle), 0 halfway between: the hip dips
// then, as the legs spread.
double doubleSupport(int step) { return std::pow(std::cos(2 * kPi * step / 16.0), 2); }

void swingArms(Pose& pose, int step, double amplitude, double elbow) {
    const double a = amplitude * std::cos(2 * kPi * step / 16.0);
    pose.angles["upperArmNear"] = a;
    pose.angles["upperArmFar"] = -a;
    pose.angles["forearmNear"] = pose.angles["forearmFar"] = -elbow;
}

std::function<double(double)> flat(double sole) {
    return [sole](double) { return sole; };
}

// Walking right on the deck. The same cycle serves waiting (on the spot) and walking at 4 or
// 6 px a step, so it is a short, high-kneed marching stride halfway between the two.
Pose walkRight(int step) {
    Pose p = boyPose(View::side, {}, false);
    const Gait g{{0, 449}, {2, 0}, 37, flat(449 + kSmallSole - 1.5), 16, 8, 0.5, false};
    gaitLegs(p, g, step, 1 + 2 * doubleSupport(step));
    p.angles["torso"] = 3;
    swingArms(p, step, 28, 25);
    return p;
}

// Walking toward the viewer and to the left, seen from the front.
Pose walkTowardViewer(int step) {
    const double sway = std::sin(2 * kPi * step / 16.0);
    Pose p = boyPose(View::front, {37 + sway, kSmallSole - boy::kHipAboveGround + 1}, false);
    for (bool near : {true, false}) {
        const double t = std::fmod(step / 16.0 + (near ? 0.0 : 0.5), 1.0);
        const double lift = t < 0.5 ? 4 * std::sin(2 * kPi * t) : 0;
        const double x = 37 + (near ? 6 : -6);
        placeFoot(p, near, {x, kSmallSole - lift});
    }
    p.angles["pelvis"] = 2 * sway;
    p.angles["torso"] = -2 * sway;
    p.angles["upperArmNear"] = -14 + 10 * sway;
    p.angles["upperArmFar"] = 14 + 10 * sway;
    p.angles["forearmNear"] = -10;
    p.angles["forearmFar"] = 10;
    return p;
}

// Carrying the tile in front like a tray: hands under its two ends.
Vec trayCentre(const Pose& p) { return p.origin + Vec{p.mirrored ? -16.0 : 16.0, -20}; }

void holdTray(Pose& p) {
    const double f = p.mirrored ? -1 : 1;
    const Vec tray = trayCentre(p);
    placeHand(p, true, tray + Vec{-6 * f, 4});
    placeHand(p, false, tray + Vec{8 * f, 3});
}

void drawCarrying(cairo_t* cr, Pose p) {
    holdTray(p);
    drawHolding(cr, p, [&](cairo_t* ctx) { drawTray(ctx, trayCentre(p), 26); });
}

Pose carryPose(const Gait& g, int step) {
    Pose p = boyPose(View::side, {}, false);
    gaitLegs(p, g, step, 3 + 2.5 * doubleSupport(step));
    p.angles["torso"] = -4;
    return p;
}

const Gait kCarry{{0, 446}, {4, 0}, 37, flat(scene::kDeckSole), 32, 6, 0.5, false};
// Up the step to the platform: the cell climbs 2 px for every 4 it moves right.
const Gait kStepUp{{660, 444}, {4, -2}, 37, scene::groundSole, 32, 9, 0.5, false};

// ---- At the ladder foot: turning to the ladder and lifting the tile --------------------------

// Where the tile sprite is drawn while he lifts it, in the cell (the game moves it from the
// eighth step on; before that the drawn tile must arrive there).
Vec liftedTile(int step) { return {24.0 - 4 * step, 51.0 - step}; }

void drawLift(cairo_t* cr, int step) {
    const double sole = kSmallSole;
    if (step <= 1) {
        Pose p = boyPose(View::side, {48.0 - step, sole - boy::kHipAboveGround + 1}, false);
        placeFoot(p, true, {53.0 - step, sole});
        placeFoot(p, false, {43.0 - step, sole});
        drawCarrying(cr, p);
        return;
    }
    if (step <= 4) {
        // Facing the viewer, the tile held up at the chest.
        const double hipX = 46 - (step - 2) * 1.0;
        Pose p = boyPose(View::front, {hipX, sole - boy::kHipAboveGround + 1}, false);
        placeFoot(p, true, {hipX + 6, sole});
        placeFoot(p, false, {hipX - 6, sole});
        const Vec tray{hipX, sole - 60.0 - 2 * (step - 2)};
        placeHand(p, true, tray + Vec{13, 3}, true);
        placeHand(p, false, tray + Vec{-13, 3}, true);
        drawHolding(cr, p, [&](cairo_t* ctx) {
            picgen::roundedRect(ctx, tray.x - 17, tray.y - 5, 34, 7, 2);
            picgen::fillOutlined(ctx, c::tile, c::outline, 1.5);
            cairo_rectangle(ctx, tray.x - 17, tray.y + 2, 34, 4);
            picgen::fillOutlined(ctx, c::tileShade, c::outline, 1.5);
        });
        return;
    }
    // Facing the plates, holding the tile out to the left by its right edge.
    const int s = std::min(step, 14);
    const double hipX = std::max(36.0, 44 - (s - 5) * 1.0);
    Pose p = boyPose(View::side, {hipX, sole - boy::kHipAboveGround + 2}, true);
    p.angles["torso"] = 8 + (s - 5) * 0.8;
    placeFoot(p, true, {hipX - 5, sole});
    placeFoot(p, false, {hipX + 5, sole});
    const Vec tile = liftedTile(s);
    const Vec rightEdge{tile.x + 43, tile.y + 15};
    placeHand(p, true, rightEdge + Vec{-3, 5});
    placeHand(p, false, rightEdge + Vec{-2, -6});
    if (s >= 8) {
        drawBoy(cr, p);
        return;
    }
    const double turn = 0.2 + 0.2 * (s - 4);
    const Vec centre{tile.x + 43 - 41 * turn / 2 - 2, tile.y + 15};
    drawHolding(cr, p, [&](cairo_t* ctx) { drawTurningTile(ctx, centre, turn); });
}

// ---- On the ladder ---------------------------------------------------------------------------

// The climbing cycle in stage terms: at step s the cell's top is at 410 - 2 s (modulo the
// 32 px of one cycle), and the ladder's rungs lie every 16 px from 514 upward. A foot or hand
// is planted on a rung for half the cycle and moves two rungs up in the other half.
double climbCellY(int step) { return 410.0 - 2 * step; }

double plantedThenUp(int step, double rung, bool movesInFirstHalf) {
    const int s = movesInFirstHalf ? (step + 8) % 16 : step;
    // In its moving half the limb goes from `rung` + 32 up to `rung` over eight steps.
    if (movesInFirstHalf) {
        if (s < 8) return rung;
        return rung + 32 - 32 * ease((s - 7) / 8.0);
    }
    if (s < 8) return rung;
    return rung - 32 * ease((s - 7) / 8.0);
}

constexpr double kLadderHipX = 40;
constexpr double kFarFootX = 33, kNearFootX = 48, kNearHandX = 62;

Pose climbPose(int step) {
    const double cell = climbCellY(step);
    Pose p = boyPose(View::back, {kLadderHipX, 80 + 1.5 * std::sin(2 * kPi * step / 16.0)}, false);
    // Far (left) foot planted first, near (right) foot second; the near hand moves with
    // the far foot.
    const double farFoot = plantedThenUp(step, scene::kLowestLadderRung, false);
    const double nearFoot = plantedThenUp(step, scene::kLowestLadderRung - 16, true);
    const double nearHand = plantedThenUp(step, scene::kLowestLadderRung - 64, false);
    placeFoot(p, false, {kFarFootX, farFoot - cell});
    placeFoot(p, true, {kNearFootX, nearFoot - cell});
    placeHand(p, true, {kNearHandX, nearHand - cell + 2}, true);
    // The far hand holds the tile's right edge out beside the ladder.
    placeHand(p, false, {6, 54}, true);
    return p;
}

Pose placedPose(int step) {
    // Both feet on rungs (112 and 96 below the cell's top are rungs for the lower two plates);
    // the free hand waves at the finished word.
    const double bounce = std::abs(std::sin(kPi * step / 8.0));
    Pose p = boyPose(View::back, {kLadderHipX, 76 - bounce}, false);
    placeFoot(p, false, {kFarFootX, 112});
    placeFoot(p, true, {kNearFootX, 96});
    placeHand(p, true, {kNearHandX, 50}, true);
    placeHand(p, false, {19 + 3 * std::sin(kPi * step / 4.0), 33 - 2 * bounce}, true);
    p.angles["head"] = -8;
    return p;
}

// Rows 8 and 9 are drawn with their cells' left edge at stage x 710.
constexpr double kMountCellX = 710;

Pose mountPose(int step) {
    // The cell rises 2 px a step; the board top is 94 + 2 s below its top.
    const double board = 94.0 + 2 * step;
    const double t = step / 5.0;
    const double nearFoot =
        step < 3 ? mixd(98 + 2.0 * step, board, ease(step / 2.0)) - 6 * std::sin(kPi * step / 2.0)
                 : board;
    const double farFoot = step < 3 ? 114 + 2.0 * step
                                    : mixd(114 + 2.0 * step, board, ease((step - 2) / 3.0)) -
                                          6 * std::sin(kPi * (step - 2) / 3.0);
    // The hip stays put on the stage while the far foot is still on its rung, then rises.
    const double hipY = step < 3 ? 76 + 2.0 * step : mixd(80, board - 38, ease((step - 2) / 3.0));
    Pose p = boyPose(View::back, {kLadderHipX - 3 * t, hipY}, false);
    placeFoot(p, true, {kNearFootX, nearFoot});
    placeFoot(p, false, {kFarFootX - 3 * t, farFoot});
    placeHand(p, true, {scene::kRailRight - kMountCellX - 2, 40}, true);
    placeHand(p, false, {scene::kRailLeft - kMountCellX + 2, 44}, true);
    return p;
}

Pose poisePose(int step) {
    // Standing on the board, whose top is 105 + s below the rising cell's top.
    const double sole = 105.0 + step;
    if (step < 5) {
        Pose p = boyPose(View::back, {37, sole - boy::kHipAboveGround + 2}, false);
        placeFoot(p, true, {43, sole});
        placeFoot(p, false, {31, sole});
        placeHand(p, true, {scene::kRailRight - kMountCellX - 2, sole - 78 + step}, true);
        placeHand(p, false, {scene::kRailLeft - kMountCellX + 2, sole - 74 + step}, true);
        return p;
    }
    if (step < 8) {
        Pose p = boyPose(View::front, {37, sole - boy::kHipAboveGround + 1}, false, Face::cheer);
        placeFoot(p, true, {43, sole});
        placeFoot(p, false, {31, sole});
        placeHand(p, true, {50, sole - 56}, true);
        placeHand(p, false, {24, sole - 56}, true);
        return p;
    }
    // Crouched, leaning forward, arms back: ready to run.
    const double crouch = ease((step - 8) / 4.0);
    Pose p = boyPose(View::side, {38, sole - boy::kHipAboveGround + 1 + 5 * crouch}, true);
    p.angles["torso"] = 22 * crouch;
    p.angles["head"] = -12 * crouch;
    placeFoot(p, true, {31, sole});
    placeFoot(p, false, {45, sole}, 20 * crouch);
    p.angles["upperArmNear"] = 50 * crouch;
    p.angles["upperArmFar"] = 35 * crouch;
    p.angles["forearmNear"] = p.angles["forearmFar"] = -30;
    return p;
}

// Each foot is down for six steps of 4 px (24 px under the hip); both are up on steps 7 and 15.
const Gait kRun{{706, 342}, {-4, 0}, 37, flat(342 + kSmallSole), 24, 11, 0.38, true};
double runHipDrop(int step) { return step % 8 == 7 ? -2 : 3; }

Pose runPose(int step) {
    Pose p = boyPose(View::side, {}, true);
    gaitLegs(p, kRun, step, runHipDrop(step));
    p.angles["torso"] = 14;
    p.angles["head"] = -10;
    swingArms(p, step, 40, 70);
    return p;
}

Pose cheerPose(int step) {
    // Crouch, jump with both arms up, land, and wave.
    double jump = 0, crouch = 0;
    if (step < 3)
        crouch = step * 2.0;
    else if (step < 9)
        jump = 12 * std::sin(kPi * (step - 2) / 7.0);
    else if (step < 11)
        crouch = 4;
    const double hipY = kSmallSole - boy::kHipAboveGround + 1 + crouch - jump;
    Pose p = boyPose(View::front, {37, hipY}, false, step < 3 ? Face::smile : Face::cheer);
    const double tuck = jump > 0 ? 3 : 0;
    placeFoot(p, true, {43, kSmallSole - jump - tuck});
    placeFoot(p, false, {31, kSmallSole - jump - tuck});
    const double up = step < 3 ? 0.3 * step : 1.0;
    const double wave = step >= 11 ? 3 * std::sin(kPi * (step - 11) / 2.0) : 0;
    const Vec shoulderNear = {48, hipY - 24}, shoulderFar = {26, hipY - 24};
    // The hands sweep out to the sides on their way up, never across the face.
    const double out = 12 * std::sin(kPi * up);
    placeHand(p, true,
              mixv(shoulderNear + Vec{4, 24}, shoulderNear + Vec{11, -18 + wave}, up) + Vec{out, 0},
              true);
    placeHand(
        p, false,
        mixv(shoulderFar + Vec{-4, 24}, shoulderFar + Vec{-11, -18 - wave}, up) + Vec{-out, 0},
        true);
    return p;
}

// ---- The second sheet: leap, dive, swim and climbing out --------------------------------------

constexpr double kLeapHipX = 37 + kLargeFromSmall.x;

Pose leapPose(int step) {
    if (step < 4) {
        // The last running steps, continuing the run's cycle on the board.
        Gait g = kRun;
        g.cellAtStep0 = Vec{558, 332};
        g.hipX = kLeapHipX;
        g.soleAt = flat(332 + kLargeSole);
        Pose p = boyPose(View::side, {}, true);
        gaitLegs(p, g, step, runHipDrop(step));
        p.angles["torso"] = 14;
        p.angles["head"] = -10;
        swingArms(p, step, 45, 80);
        return p;
    }
    if (step < 7) {
        // Both feet on the board's end: crouch and swing the arms back, then spring.
        const double crouch = step == 6 ? 2 : 7;
        Pose p = boyPose(View::side, {kLeapHipX, kLargeSole - boy::kHipAboveGround + crouch}, true);
        p.angles["torso"] = step == 6 ? 10 : 28;
        placeFoot(p, true, {kLeapHipX - 5, kLargeSole});
        placeFoot(p, false, {kLeapHipX + 3, kLargeSole}, step == 6 ? 30 : 0);
        const double arms = step == 6 ? -120 : 60;
        p.angles["upperArmNear"] = p.angles["upperArmFar"] = arms;
        p.angles["forearmNear"] = p.angles["forearmFar"] = -15;
        return p;
    }
    // In the air: rising, arms stretched forward, tipping forward toward the water.
    const double t = (step - 7) / 8.0;
    const double rise = 18 * std::sin(kPi * std::min(1.0, t * 0.9 + 0.1) * 0.6 + 0.2);
    Pose p =
        boyPose(View::side, {kLeapHipX - 6 * t, kLargeSole - boy::kHipAboveGround - rise}, true);
    p.angles["pelvis"] = 45 * ease(t);
    p.angles["torso"] = 5;
    p.angles["upperArmNear"] = p.angles["upperArmFar"] = -150;
    p.angles["forearmNear"] = p.angles["forearmFar"] = 0;
    p.angles["thighNear"] = 15;
    p.angles["thighFar"] = 30;
    p.angles["shinNear"] = 35;
    p.angles["shinFar"] = 20;
    p.angles["footNear"] = p.angles["footFar"] = 30;
    return p;
}

Pose divePose(int step) {
    // Steps 1 to 3 at the top of the arc, then the straight fall: hands first, head tucked
    // between the arms, legs together. The hands meet the water as the splash starts.
    const double pitch[] = {60,  60,  75,  92,  108, 122, 134, 142,
                            148, 150, 150, 150, 150, 150, 150, 150};
    const Vec hip[] = {{58, 80}, {58, 80}, {60, 76}, {62, 70}, {63, 62}, {64, 54},
                       {64, 47}, {64, 42}, {64, 39}, {64, 38}, {64, 38}, {64, 38},
                       {64, 38}, {64, 38}, {64, 38}, {64, 38}};
    Pose p = boyPose(View::side, hip[step], true);
    p.angles["pelvis"] = pitch[step];
    // Shoulders shrugged up and head tucked so that the hands lead past the head.
    p.shifts["upperArmNear"] = p.shifts["upperArmFar"] = {1, -10};
    p.angles["upperArmNear"] = p.angles["upperArmFar"] = -178;
    p.angles["forearmNear"] = p.angles["forearmFar"] = 0;
    p.angles["head"] = 38;
    p.angles["thighNear"] = p.angles["thighFar"] = 8;
    p.angles["shinNear"] = p.angles["shinFar"] = 90;
    p.angles["footNear"] = p.angles["footFar"] = 40;
    p.shifts["thighFar"] = {-1, 0};
    return p;
}

// Front crawl facing left: the arms turn over like a windmill, the legs flutter, the head
// turns up to breathe once a stroke.
Pose swimPose(double phase, Vec hip) {
    const double breathe = std::max(0.0, std::sin(2 * kPi * phase));
    Pose p = boyPose(View::side, hip, true, breathe > 0.6 ? Face::puff : Face::smile);
    p.angles["pelvis"] = 94 + 3 * std::sin(2 * kPi * phase);
    p.angles["torso"] = -6;
    p.angles["head"] = -25 - 40 * breathe;
    p.angles["upperArmNear"] = 360 * phase + 200;
    p.angles["upperArmFar"] = 360 * phase + 20;
    const double bendNear = std::sin(2 * kPi * phase + kPi * 0.2);
    p.angles["forearmNear"] = -25 * std::max(0.0, bendNear);
    p.angles["forearmFar"] = -25 * std::max(0.0, -bendNear);
    const double kick = std::sin(4 * kPi * phase);
    p.angles["thighNear"] = 8 + 14 * kick;
    p.angles["thighFar"] = 8 - 14 * kick;
    p.angles["shinNear"] = 10 + 10 * std::max(0.0, kick);
    p.angles["shinFar"] = 10 + 10 * std::max(0.0, -kick);
    p.angles["footNear"] = p.angles["footFar"] = 50;
    return p;
}

// The water line across a swimmer's cell, for rows 13 to 17.
double waterlineIn(int row) {
    switch (row) {
        case 16:
            return scene::kSwimWaterline - 424.0;
        case 17:
            return scene::kSwimWaterline - 385.0;
        default:
            return scene::kSwimWaterline - 412.0;
    }
}
// The front edge of the pool across the cell: nothing of the swimmer shows below it.
double poolEdgeIn(int row) {
    return waterlineIn(row) + scene::kNearCopingTop - 1 - scene::kSwimWaterline;
}

constexpr Vec kSwimHip{76, 60};

Pose surfacePose(int step) {
    // Coming up from the dive under the splash, then the first strokes.
    const double rise = std::max(0.0, 5.0 - step) * 4;
    Pose p = swimPose(std::max(0, step - 5) / 16.0 + 0.75, kSwimHip + Vec{-22 + step * 1.5, rise});
    if (step < 5) {
        p.angles["upperArmNear"] = p.angles["upperArmFar"] = -170;
        p.angles["head"] = -20;
    }
    return p;
}

Pose reachWallPose(int step) {
    // Still swimming for half a row while the cell moves left 2 px a step, then upright at the
    // wall with both hands on the edge.
    if (step < 8) return swimPose(step / 16.0, {kSwimHip.x + 8 - step * 1.0, waterlineIn(16) + 2});
    const double t = ease((step - 8) / 5.0);
    Pose p =
        boyPose(View::side, mixv({70, waterlineIn(16) + 2}, {34, waterlineIn(16) + 26}, t), true);
    p.angles["pelvis"] = mixd(94, 12, t);
    p.angles["head"] = mixd(-40, -5, t);
    if (step < 11) {
        // Arms stretched ahead toward the wall until they reach it.
        p.angles["upperArmNear"] = p.angles["upperArmFar"] = -160;
    } else {
        placeHand(p, true, {8, waterlineIn(16) - 3});
        placeHand(p, false, {12, waterlineIn(16) - 4});
    }
    const double kick = std::sin(kPi * step / 2.0);
    p.angles["thighNear"] = -15 + 10 * kick;
    p.angles["thighFar"] = -15 - 10 * kick;
    p.angles["shinNear"] = p.angles["shinFar"] = 30;
    return p;
}

Pose pullUpPose(int step) {
    // Hands on the edge, arms straighten and lift him; then a knee goes up onto the edge.
    const double wl = waterlineIn(17);
    const Vec handNear{22, wl - 3}, handFar{26, wl - 4};
    const double t = ease(step / 8.0);
    const double k = ease((step - 7) / 8.0);
    Pose p = boyPose(View::side, mixv({50, wl + 26}, {46, wl - 2}, t) + Vec{-6 * k, -4 * k}, true);
    p.angles["pelvis"] = mixd(12, 25, t) + 10 * k;
    p.angles["head"] = -5;
    placeHand(p, true, handNear);
    placeHand(p, false, handFar);
    if (step < 7) {
        p.angles["thighNear"] = p.angles["thighFar"] = -10;
        p.angles["shinNear"] = p.angles["shinFar"] = 25;
    } else {
        placeFoot(p, true, mixv(p.origin + Vec{-4, 36}, {30, wl + 1}, k));
        p.angles["thighFar"] = -5;
        p.angles["shinFar"] = 30;
    }
    return p;
}

Pose standUpPose(int step) {
    // From kneeling on the edge to standing, then stepping forward onto the deck: the soles
    // go from the edge (stage y 470) to the deck in front of it (stage y 501).
    const Vec cell{step < 10 ? 102.0 - 2 * step : 84.0, 356.0 + step};
    const Vec edge{136, 470}, deck{119, 501};
    if (step < 6) {
        const double t = ease(step / 5.0);
        Pose p = boyPose(View::side, mixv(Vec{152, 462}, Vec{134, 431}, t) - cell, true);
        p.angles["torso"] = mixd(40, 5, t);
        placeFoot(p, true, Vec{128, 470} - cell);
        placeFoot(p, false, mixv(Vec{160, 466}, Vec{140, 470}, t) - cell, mixd(60, 0, t));
        if (step == 0) {
            // Still pushing on the edge where he pulled himself up.
            placeHand(p, true, Vec{134, 467} - cell);
            placeHand(p, false, Vec{138, 466} - cell);
        } else {
            p.angles["upperArmNear"] = p.angles["upperArmFar"] = mixd(-40, 0, t);
            p.angles["forearmNear"] = p.angles["forearmFar"] = -20;
        }
        return p;
    }
    const double t = ease((step - 6) / 7.0);
    const Vec feet = mixv(edge + Vec{-4, 0}, deck, t);
    const View view = step < 12 ? View::side : View::front;
    Pose p = boyPose(view, feet - cell + Vec{0, -boy::kHipAboveGround + 1}, view == View::side);
    const double lift = step < 12 ? 6 * std::sin(kPi * (step - 6) / 3.0) : 0;
    placeFoot(p, true,
              feet - cell + Vec{view == View::side ? -6.0 : 6.0, -std::abs(lift) * (step % 2)});
    placeFoot(
        p, false,
        feet - cell + Vec{view == View::side ? 5.0 : -6.0, -std::abs(lift) * ((step + 1) % 2)});
    if (view == View::side) {
        swingArms(p, step * 2, 20, 20);
    } else {
        p.angles["upperArmNear"] = -12;
        p.angles["upperArmFar"] = 12;
    }
    return p;
}

// Submerged parts take the water's tint; nothing shows below the pool's front edge.
void underWater(cairo_t* cr, int row) {
    const double wl = waterlineIn(row), edge = poolEdgeIn(row);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, wl, scene::kLargeBoyWidth, scene::kLargeBoyHeight);
    picgen::setColour(cr, c::waterDeep, 0.4);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, edge, scene::kLargeBoyWidth, scene::kLargeBoyHeight);
    cairo_fill(cr);
    cairo_restore(cr);
}

// White water where the boy breaks the surface.
void foamAt(cairo_t* cr, double x, double wl, double halfWidth) {
    picgen::ellipse(cr, x, wl, halfWidth, 2.5);
    picgen::setColour(cr, c::foam);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Foam rings behind the swimmer where his head and kicking feet break the surface.
void drawSwimmer(cairo_t* cr, const Pose& p, int row) {
    const double wl = waterlineIn(row);
    const Vec head = boyRig().locate(p, "head", {0, -14});
    foamAt(cr, head.x, wl, 15);
    const Vec foot = boyRig().locate(p, "footNear", {4, 0});
    if (std::abs(foot.y - wl) < 12) foamAt(cr, foot.x, wl, 8);
    drawBoy(cr, p);
    underWater(cr, row);
}

void drawSmallBoy(cairo_t* cr, int frame) {
    const int row = frame / 16, step = frame % 16;
    if (frame < 25) {
        drawBoy(cr, walkTowardViewer(frame));
        return;
    }
    switch (row) {
        case 1:
        case 2:
            drawBoy(cr, walkRight(frame - 16));
            break;
        case 3:
            drawCarrying(cr, carryPose(kCarry, step));
            break;
        case 4:
            drawCarrying(cr, carryPose(kStepUp, step));
            break;
        case 5:
            drawLift(cr, step);
            break;
        case 6:
            drawBoy(cr, climbPose(step));
            break;
        case 7:
            drawBoy(cr, placedPose(step));
            break;
        case 8:
            drawBoy(cr, mountPose(std::min(step, 5)));
            break;
        case 9:
            drawBoy(cr, poisePose(step));
            break;
        case 10:
            drawBoy(cr, runPose(step));
            break;
        default:
            drawBoy(cr, cheerPose(step));
            break;
    }
}

void drawLargeBoy(cairo_t* cr, int frame) {
    const int row = 11 + frame / 16, step = frame % 16;
    switch (row) {
        case 11:
            drawBoy(cr, leapPose(step));
            break;
        case 12:
            drawBoy(cr, divePose(step));
            break;
        case 13:
            drawSwimmer(cr, surfacePose(step), row);
            break;
        case 14:
        case 15:
            drawSwimmer(cr, swimPose(step / 16.0, kSwimHip), row);
            break;
        case 16:
            drawSwimmer(cr, reachWallPose(step), row);
            break;
        case 17:
            drawSwimmer(cr, pullUpPose(step), row);
            break;
        default:
            drawBoy(cr, standUpPose(step));
            break;
    }
}

}  // namespace

void drawSmallBoyFrame(cairo_t* cr, int frame) {
    try {
        drawSmallBoy(cr, frame);
    } catch (const std::logic_error& e) {
        throw std::logic_error("boy1.gif frame " + std::to_string(frame) + ": " + e.what());
    }
}

void drawLargeBoyFrame(cairo_t* cr, int frame) {
    try {
        drawLargeBoy(cr, frame);
    } catch (const std::logic_error& e) {
        throw std::logic_error("boy2.gif frame " + std::to_string(frame) + ": " + e.what());
    }
}

}  // namespace dabbit
