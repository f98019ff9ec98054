#pragma once

#include "palette.h"
#include "rig.h"

namespace trekkan {

struct Outfit {
    picgen::Rgb shirt, stripe, shorts, shoe;
    // Climbers hang with both arms up past the face: draw the far arm over the head too.
    bool armsOverHead = false;
};

// A child as a cut-out rig, drawn facing right with the hips at the origin. Variant 1 of the
// head, torso and feet is the front view (for the dance). The boys and the climbers are the
// same rig in different clothes.
picgen::Rig makeBoyRig(const Outfit& outfit);

// Sizes of the rig, for posing.
namespace boy {
inline constexpr double kThigh = 26, kShin = 24;
inline constexpr double kAnkleToSole = 6;
inline constexpr double kHipJointY = -2;  // thighs hang from here, above the rig origin
inline constexpr double kShoulderY = -36;
inline constexpr double kUpperArm = 22, kForearm = 21;
}  // namespace boy

}  // namespace trekkan
