// The winch and its climbers: winding and unwinding the rope, the wait for a click while the time
// runs, a climber's fall when it runs out, and the game-over banner after the last fall.

#include "trekkan/game/TrekkanGame.h"
#include "trekkan/game/TrekkanTuning.h"

namespace lexova::trekkan {

using namespace scene;

void TrekkanGame::tickWaiting() {
    if (++blinkcount == tuning::kBlinkTicks) {
        blinkcount = 0;
        questframe = static_cast<short>(1 - questframe);
    }
    putquest();
    footsteps = false;
    if (clock > timelimit && !losing) {
        losing = true;
        sounds_.cue("help");
    }
    if (losing) losedo();
}

void TrekkanGame::tickGameOver() {
    goverx = static_cast<short>(goverx + tuning::kBannerStepX);
    if (goverx > kStageWidth) {
        frame_.endofgame(1);
    } else {
        Kinemo1.MoveSprite(gover, goverx, govery, 0);
        Kinemo1.UpdateStage();
    }
}

// st +1 winds the rope one step (the hanging piece and the climbers go down), -1 unwinds it.
void TrekkanGame::climbinc(short st) {
    wheelframe = static_cast<short>(wheelframe + st);
    if (wheelframe < 0) wheelframe = tuning::kLastWheelFrame;
    if (wheelframe > tuning::kLastWheelFrame) wheelframe = 0;
    const short step = static_cast<short>(tuning::kHoistStep * st);
    ropes[1].x = static_cast<short>(ropes[1].x + step);
    ropes[1].y = static_cast<short>(ropes[1].y - step);
    ropes[3].x = static_cast<short>(ropes[3].x + step);
    ropes[3].y = static_cast<short>(ropes[3].y + step);
    climbers[0].x = static_cast<short>(climbers[0].x + step);
    climbers[0].y = static_cast<short>(climbers[0].y - step);
    climbers[0].frame = static_cast<short>(climbers[0].frame - st);
    if (climbers[0].frame > tuning::kLastClimbFrame) climbers[0].frame = 0;
    if (climbers[0].frame < 0) {
        climbers[0].frame = tuning::kLastClimbFrame;
        sounds_.effect("squeak");
    }
}

void TrekkanGame::climbdo() {
    for (short i = 0; i < 2; ++i) {
        if (i <= climbersleft) {
            Kinemo1.MoveSprite(climbers[i].sprite, static_cast<short>(climberX(i, ropes[3].x)),
                               static_cast<short>(climberY(i, ropes[3].y)), climbers[0].frame);
        }
        Kinemo1.MoveSprite(wheel, wheelx, wheely, wheelframe);
        const Piece& rope = ropes[2 * i + 1];
        Kinemo1.MoveSprite(rope.sprite, rope.x, rope.y, 0);
    }
}

void TrekkanGame::losedo() {
    ++fallsteps;
    climbinc(1);
    --climbers[0].frame;
    if (climbers[0].frame < 0) climbers[0].frame = tuning::kLastFallFrame;
    const short x = static_cast<short>(fallX(climbersleft, ropes[3].x, fallsteps));
    const short y = static_cast<short>(fallY(climbersleft, ropes[3].y, fallsteps));
    Kinemo1.MoveSprite(climbers[climbersleft].sprite, x, y, climbers[0].frame);
    Kinemo1.UpdateStage();
    if (x > kStageWidth) {
        // Off the stage: the next climber hangs on a fresh, unwound rope and a fresh clock.
        --climbersleft;
        losing = false;
        fallsteps = 0;
        clock = 0;
        climbers[0].x = kRopeUnwoundX;
        climbers[0].y = kRopeUnwoundY;
        ropes[1].x = rope1homex;
        ropes[1].y = rope1homey;
        ropes[3].x = ropes[2].x;
        ropes[3].y = ropes[2].y;
        if (climbersleft == -1) enter(State::kGameOver);
    }
}

}  // namespace lexova::trekkan
