#include "trekkan/climbers.h"

#include <cmath>
#include <numbers>

#include "trekkan/scene/TrekkanLayout.h"
#include "trekkan/art_palette.h"
#include "trekkan/boy_rig.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;

namespace {

using picgen::Pose;
using picgen::Vec;
using namespace boy;
constexpr double kPi = std::numbers::pi;
constexpr int kCycle = 17;
constexpr double kScale = 0.55;
// The rope crosses every frame along y = x + kRopeOffset (frame pixels).
constexpr double kRopeOffset = scene::kRightRope + scene::climberX(0) - scene::climberY(0);
// Along the rope a gripping hand stays put on the stage while the climber moves 2 px a frame.
constexpr double kGripStart = 22, kGripTravel = 2 * kCycle / 2.0;

Vec onRope(double x) { return {x, x + kRopeOffset}; }

// Hand position (frame x along the rope, and how far it is off the rope) at cycle phase f.
Vec handAt(double f) {
    const double g = std::fmod(f + kCycle, kCycle);
    if (g < kCycle / 2.0) return {kGripStart + 2 * g, 0};
    // Reaching back up the rope, a little away from it.
    const double w = (g - kCycle / 2.0) / (kCycle / 2.0);
    const double e = w * w * (3 - 2 * w);
    return {kGripStart + kGripTravel * (1 - e), 4 * std::sin(kPi * w)};
}

Pose climbing(const picgen::Rig& rig, int frame) {
    Pose pose;
    pose.scale = kScale;
    pose.mirrored = true;  // facing up the rope, to the left
    const Vec shoulder{30, 26};
    pose.origin = {shoulder.x, shoulder.y - kShoulderY * kScale};
    pose.angles["torso"] = 6 * std::sin(2 * kPi * frame / kCycle);
    const Vec a = handAt(frame), b = handAt(frame + kCycle / 2.0);
    const Vec ha = onRope(a.x) + Vec{0, a.y}, hb = onRope(b.x) + Vec{0, b.y};
    rig.reach(pose, "upperArmB", "forearmB", {0, kForearm}, ha, -1);
    rig.reach(pose, "upperArmF", "forearmF", {0, kForearm}, hb, -1);
    // Legs dangle and kick in turn.
    const double kick = 18 * std::sin(2 * kPi * frame / kCycle);
    pose.angles["thighB"] = -20 + kick;
    pose.angles["shinB"] = 30 - kick / 2;
    pose.angles["thighF"] = -20 - kick;
    pose.angles["shinF"] = 30 + kick / 2;
    pose.angles["footB"] = pose.angles["footF"] = -10;
    return pose;
}

Pose falling() {
    Pose pose;
    pose.scale = kScale;
    pose.mirrored = true;
    pose.origin = {36, 46};
    pose.angles["torso"] = -15;
    pose.angles["upperArmB"] = 150;
    pose.angles["forearmB"] = 30;
    pose.angles["upperArmF"] = -160;
    pose.angles["forearmF"] = -30;
    pose.angles["thighB"] = 35;
    pose.angles["shinB"] = -40;
    pose.angles["thighF"] = -45;
    pose.angles["shinF"] = 50;
    pose.variants["head"] = 1;
    return pose;
}

}  // namespace

picgen::IndexedImage drawClimbers(picgen::PictureSet& set) {
    const picgen::Rig rig = makeBoyRig({.shirt = colour::climberShirt,
                                        .stripe = colour::white,
                                        .shorts = colour::climberTrousers,
                                        .shoe = colour::wood,
                                        .armsOverHead = true});
    picgen::Sheet sheet({scene::kClimberW, scene::kClimberH, 6, 3});
    for (int frame = 0; frame < kCycle; ++frame)
        sheet.drawFrame(frame, [&](cairo_t* cr, int) { rig.draw(cr, climbing(rig, frame)); });
    sheet.drawFrame(kCycle, [&](cairo_t* cr, int) { rig.draw(cr, falling()); });
    return set.writeSprite("climb2cop.gif", sheet, 3);
}

}  // namespace trekkan
