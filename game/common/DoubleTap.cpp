/*
 * Measures each press from the last accepted one, so a refused repeat does not lengthen the
 * interval.
 */
#include "common/DoubleTap.h"

namespace lexova {

bool DoubleTap::newChoice(int piece, int intervalMillis) {
    if (piece == piece_ && (now_ - pressedAt_) * millisPerTick_ < intervalMillis) return false;
    piece_ = piece;
    pressedAt_ = now_;
    return true;
}

}  // namespace lexova
