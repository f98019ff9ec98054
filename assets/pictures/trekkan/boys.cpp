#include "trekkan/boys.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "trekkan/scene/TrekkanLayout.h"
#include "trekkan/art_palette.h"
#include "trekkan/boy_rig.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;

namespace {

using picgen::Pose;
using picgen::Rig;
using picgen::Vec;
using namespace boy;
constexpr double kPi = std::numbers::pi;
constexpr int kColumns = 16;
// Where the soles touch the ground in a frame; the dance frames are drawn 12 px lower.
constexpr double kGround = 147;
constexpr double kDanceGround = kGround - 12;
constexpr double kLegReach = 47;  // hip to ankle when standing, knees soft

double smooth(double t) { return t * t * (3 - 2 * t); }

struct Hands {
    Vec back, front;  // frame positions of the hands' centres
};

struct Gait {
    double hipX;
    double ground = kGround;
    bool facingLeft = false;
    double speed = 0;  // how far the ground moves under the boy per frame (frame pixels)
};

// Where a foot is in its step, given the cycle phase u in [0, 1): forward offset from the hip
// (rig units) and height above the ground.
Vec footInStep(double u, double speed) {
    const double stride = speed * kColumns / 2;
    if (u < 0.5) return {stride / 2 - stride * (u / 0.5), 0};
    const double w = (u - 0.5) / 0.5;
    return {-stride / 2 + stride * smooth(w), (speed > 0 ? 9 : 0) * std::sin(kPi * w)};
}

class Poser {
  public:
    explicit Poser(const Rig& rig) : rig_(rig) {}

    // A walking (or, at speed 0, standing) pose at cycle phase t.
    Pose walk(const Gait& gait, double t, double extraLift = 0) const {
        Pose pose;
        pose.mirrored = gait.facingLeft;
        const double bob = gait.speed > 0 ? 1.2 * (0.5 + 0.5 * std::cos(4 * kPi * (t - 0.25))) : 0;
        pose.origin = {gait.hipX,
                       gait.ground - kAnkleToSole - kLegReach - kHipJointY - bob - extraLift};
        placeFoot(pose, "F", footInStep(std::fmod(t, 1.0), gait.speed), gait);
        placeFoot(pose, "B", footInStep(std::fmod(t + 0.5, 1.0), gait.speed), gait);
        return pose;
    }

    void swingArms(Pose& pose, double t) const {
        const double swing = 24 * std::cos(2 * kPi * t);
        pose.angles["upperArmB"] = -swing;
        pose.angles["upperArmF"] = swing;
        pose.angles["forearmB"] = -18 - 8 * std::max(0.0, std::cos(2 * kPi * t));
        pose.angles["forearmF"] = -18 - 8 * std::max(0.0, -std::cos(2 * kPi * t));
    }

    // Elbows bend down (or forwards when the hands go up); for hands behind the head,
    // bend -1 takes the elbows back instead, so that no arm crosses the face.
    void reachHands(Pose& pose, const Hands& hands, double bend = +1) const {
        rig_.reach(pose, "upperArmB", "forearmB", {0, kForearm}, hands.back, bend);
        rig_.reach(pose, "upperArmF", "forearmF", {0, kForearm}, hands.front, bend);
    }

    Pose dance(double t) const {
        Pose pose;
        const double w = std::sin(2 * kPi * t);
        const double lift = 13 * std::abs(w);
        pose.origin = {42, kDanceGround - kAnkleToSole - kLegReach - kHipJointY - 0.2 * lift};
        for (const char* part : {"head", "torso", "footB", "footF"}) pose.variants[part] = 1;
        pose.shifts["thighB"] = {-7, 0};
        pose.shifts["thighF"] = {7, 0};
        pose.shifts["upperArmB"] = {-13, 3};
        pose.shifts["upperArmF"] = {13, 3};
        // One knee up at a time; the other foot stays on the ground.
        const double liftB = w > 0 ? lift : 0, liftF = w < 0 ? lift : 0;
        rig_.reach(pose, "thighB", "shinB", {0, kShin},
                   {pose.origin.x - 9, kDanceGround - kAnkleToSole - liftB}, +1);
        rig_.reach(pose, "thighF", "shinF", {0, kShin},
                   {pose.origin.x + 9, kDanceGround - kAnkleToSole - liftF}, -1);
        pose.angles["footB"] = -rig_.worldAngle(pose, "shinB");
        pose.angles["footF"] = -rig_.worldAngle(pose, "shinF");
        // Arms up, waving.
        pose.angles["upperArmB"] = 140 + 18 * w;
        pose.angles["upperArmF"] = -140 + 18 * w;
        pose.angles["forearmB"] = 25 * std::cos(2 * kPi * t);
        pose.angles["forearmF"] = 25 * std::cos(2 * kPi * t);
        return pose;
    }

    Vec hand(const Pose& pose, const std::string& side) const {
        return rig_.locate(pose, "forearm" + side, {0, kForearm});
    }
    double sole(const Pose& pose, const std::string& side) const {
        return rig_.locate(pose, "foot" + side, {0, kAnkleToSole}).y;
    }

  private:
    void placeFoot(Pose& pose, const std::string& side, Vec step, const Gait& gait) const {
        const double dir = gait.facingLeft ? -1 : 1;
        const Vec ankle{pose.origin.x + dir * step.x, gait.ground - kAnkleToSole - step.y};
        rig_.reach(pose, "thigh" + side, "shin" + side, {0, kShin}, ankle, +1);
        // Soles stay level; a lifted foot points its toe a little down.
        pose.angles["foot" + side] = -rig_.worldAngle(pose, "shin" + side) + (step.y > 1 ? 10 : 0);
    }

    const Rig& rig_;
};

// Where the carried block is, in frame coordinates, in the rows where hands hold it (the
// intersection over the scales the row is drawn at), and the columns that hold it.
struct Grip {
    int row, firstColumn, lastColumn;
    double left, top, right, bottom;
    double perColumn;  // the block moves down this much per column
};
constexpr Grip kGrips[] = {
    {1, 0, 15, 24, 24, 26, 67, 0},      // both boys at full size, block at 120%
    {3, 0, 15, -60, 34, 17, 67, 0},     // right boy at 70% to 100%
    {4, 0, 15, 34, 34, 84, 67, 0},      // left boy at 70% to 100%
    {5, 1, 13, -60, 27, 17, 78, 2.86},  // lowering at 70%
    {6, 1, 13, 34, 27, 84, 78, 2.86},
    {7, 15, 15, 24, -40, 34, 11, 0},  // the block on the hump, at the top of the lift
};

// Every frame must have a foot on its ground line: a boy never floats.
void checkFeet(const Poser& poser, const Pose& pose, double ground, int frame) {
    const double lowest = std::max(poser.sole(pose, "F"), poser.sole(pose, "B"));
    if (std::abs(lowest - ground) > 1.0)
        throw std::logic_error("allboy1 frame " + std::to_string(frame) + ": feet at " +
                               std::to_string(lowest) + ", ground at " + std::to_string(ground));
}

// Both hands must touch the block (a hand is 6 px round, outline included).
void checkHands(const Poser& poser, const Pose& pose, int row, int column, int frame) {
    for (const Grip& g : kGrips) {
        if (g.row != row || column < g.firstColumn || column > g.lastColumn) continue;
        const double down = g.perColumn * column;
        for (const char* side : {"B", "F"}) {
            const Vec h = poser.hand(pose, side);
            if (h.x < g.left - 6 || h.x > g.right + 6 || h.y < g.top + down - 6 ||
                h.y > g.bottom + down + 6)
                throw std::logic_error("allboy1 frame " + std::to_string(frame) + ": hand at " +
                                       std::to_string(h.x) + "," + std::to_string(h.y) +
                                       " is off the block");
        }
    }
}

struct Row {
    Pose pose;
    double ground;
};

Row rowPose(const Poser& poser, int row, int column) {
    const double t = column / double(kColumns);
    switch (row) {
        case 0:
        case 2: {  // walking right, at the front or (slower) at the back
            Pose pose = poser.walk({.hipX = 42, .speed = row == 0 ? 4.0 : 2.6}, t);
            poser.swingArms(pose, t);
            return {pose, kGround};
        }
        case 1: {  // walking left, fists up where the carried block is
            Pose pose = poser.walk({.hipX = 40, .facingLeft = true, .speed = 4}, t);
            const double bob = std::sin(4 * kPi * t);
            poser.reachHands(pose, {{26, 61 + bob}, {22, 59 + bob}});
            return {pose, kGround};
        }
        case 3: {  // the right boy carrying at the back: hands forward on the block's end
            Pose pose = poser.walk({.hipX = 44, .facingLeft = true, .speed = 2.6}, t);
            poser.reachHands(pose, {{16, 60}, {11, 58}});
            return {pose, kGround};
        }
        case 4: {  // the left boy carrying at the back: the block on his shoulder
            Pose pose = poser.walk({.hipX = 38, .facingLeft = true, .speed = 2.6}, t);
            poser.reachHands(pose, {{54, 50}, {48, 45}}, -1);
            return {pose, kGround};
        }
        case 5:
        case 6: {  // lowering the block (columns 1 to 13), then resting (played backwards)
            const double down = 2.86 * column;
            Pose pose = poser.walk({.hipX = row == 5 ? 44.0 : 38.0, .facingLeft = true}, 0);
            if (row == 5)
                poser.reachHands(pose, {{15, 56 + down}, {10, 53 + down}});
            else
                poser.reachHands(pose, {{54, 52 + down}, {48, 48 + down}}, -1);
            return {pose, kGround};
        }
        case 7: {  // reaching up to the block on the camel's hump
            const double y = 66 - 3.7 * column;
            const double stretch = std::clamp((40 - y) / 26 * 2.4, 0.0, 2.4);
            Pose pose = poser.walk({.hipX = 42, .facingLeft = true}, 0, stretch);
            poser.reachHands(pose, {{31, y + 1}, {27, y}});
            return {pose, kGround};
        }
        default:  // dancing, seen from the front
            return {poser.dance(t), kDanceGround};
    }
}

}  // namespace

picgen::IndexedImage drawBoys(picgen::PictureSet& set) {
    const Rig rig = makeBoyRig({.shirt = colour::shirt,
                                .stripe = colour::orange,
                                .shorts = colour::shorts,
                                .shoe = colour::shoe});
    const Poser poser(rig);
    picgen::Sheet sheet({scene::kBoyW, scene::kBoyH, kColumns, 9});
    for (int frame = 0; frame < sheet.layout().frameCount(); ++frame) {
        const Row row = rowPose(poser, frame / kColumns, frame % kColumns);
        checkFeet(poser, row.pose, row.ground, frame);
        checkHands(poser, row.pose, frame / kColumns, frame % kColumns, frame);
        sheet.drawFrame(frame, [&](cairo_t* cr, int) { rig.draw(cr, row.pose); });
    }
    return set.writeSprite("allboy1.gif", sheet, 2);
}

}  // namespace trekkan
