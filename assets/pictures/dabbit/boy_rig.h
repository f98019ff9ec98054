#pragma once

#include "rig.h"

namespace dabbit {

// The boy of the pool game, one cut-out rig seen from the side (facing right; mirrored for
// left), from the front or from the back. Its pieces: pelvis (root), torso, head,
// upperArmNear/forearmNear, upperArmFar/forearmFar, thighNear/shinNear/footNear and the Far
// leg. "Near" is the limb toward the viewer in the side view.
enum class View { side = 0, front = 1, back = 2 };
enum class Face { smile = 0, cheer = 1, puff = 2 };

const picgen::Rig& boyRig();
inline constexpr const char* kBoyParts[] = {
    "pelvis",    "torso",    "head",     "upperArmNear", "forearmNear", "upperArmFar", "forearmFar",
    "thighNear", "shinNear", "footNear", "thighFar",     "shinFar",     "footFar"};

// A standing pose: pelvis joint at `hip` in the frame, every joint straight.
picgen::Pose boyPose(View view, picgen::Vec hip, bool facingLeft, Face face = Face::smile);

// Sizes the poses are built from.
namespace boy {
inline constexpr double kHipAboveGround = 40;  // pelvis joint over the soles, legs straight
inline constexpr double kThigh = 16, kShin = 15, kAnkleToSole = 4;
inline constexpr double kUpperArm = 13, kForearm = 12, kHandReach = 13;
inline constexpr picgen::Vec kShoulder{1, -21};  // in torso coordinates
}  // namespace boy

// Bends a leg so that its sole lands on `sole` (frame coordinates), the foot kept flat
// (tilted by `footTilt` degrees); the knee points the way the boy faces.
void placeFoot(picgen::Pose& pose, bool near, picgen::Vec sole, double footTilt = 0);
// Bends an arm so that the hand's centre lands on `hand`; the elbow bends backward unless
// `elbowOut` (front and back views: elbows to the sides).
void placeHand(picgen::Pose& pose, bool near, picgen::Vec hand, bool elbowOut = false);

}  // namespace dabbit
