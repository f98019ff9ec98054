// The animation: one tick of each moving state, and the steps they share (the boy's walk, the
// splash, the dolphin, the question marks).
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

namespace {
// Walk's two sheets.
constexpr short firstSheet = 0;
// Its frames are numbered from the leap row, which walk subtracts.
constexpr short secondSheet = 1;
// The question marks show for 15 ticks and hide for 4.
constexpr short blinkTicks = 15;
// Starting at 11, the counter reaches 15 after 4 ticks.
constexpr short blinkHiddenFrom = 11;
// The cheer shows its 16 frames; the end tune starts over on each tick from 15 and the dolphin
// takes over after 19.
constexpr short cheerFrames = 16;
constexpr short endTuneFrom = 15;
constexpr short cheerLastTick = 18;
}  // namespace

// Puts the boy back on his waiting place every tick. seltile is -1 from here on, and
// carryToLadder, climbToRung and setPairIntoWord index tiles with it, so a tile must be chosen
// before they run.
void DabbitGame::waitForTile() {
    seltile = -1;
    rungtaken = false;
    ladderready = false;
    row = scene::boyrow::waiting;
    boyy = scene::kWaitingBoy.y;
    boyx = scene::kWaitingBoy.x;
    walkinc();
    walk(firstSheet);
}

void DabbitGame::walkToTile() {
    boyx += 2;
    row = scene::boyrow::waiting;
    walkinc();
    walk(firstSheet);
    // boyx is scaled before it is compared with walkto. He moves 2 units a tick, so the test is
    // for reaching or passing the place, not for equality.
    if (boyx * scene::kBoyXScale >= walkto) enter(State::kCarry);
}

// Along the deck, up the step, then the lift at the ladder's foot.
void DabbitGame::carryToLadder() {
    // Taken before walk adds one to ticks, so the whole tick works with one value.
    const short t = ticks;
    if (t < scene::kCarryWalkEnd) {
        boyx += 2;
        row = scene::boyrow::carry;
        walkinc();
        walk(firstSheet);
    } else if (t < scene::kStepUpEnd) {
        boyx += 2;
        boyy -= 2;
        row = scene::boyrow::stepUp;
        walkinc();
        // Replaces what walkinc chose, so the frames follow the climb from 0.
        step = static_cast<short>(t - scene::kCarryWalkEnd);
        walk(firstSheet);
    } else if (t < scene::kLiftEnd) {
        row = scene::boyrow::lift;
        // Neither 0 nor 1, so walk sounds no footsteps during the lift.
        feet = -1;
        walkinc();
        step = static_cast<short>(t - scene::kStepUpEnd);
        if (step > scene::kLiftShowsAfterStep) {
            spriterec& tile = tiles[seltile];
            tile.scale = fullScale;
            Kinemo1.ScaleSprite(tile.spr, fullScale);
            const StagePoint at = scene::liftedTile(boyx, boyy, step);
            Kinemo1.MoveSprite(tile.spr, at.x, at.y, tile.frame);
        }
        walk(firstSheet);
        // walk has already raised ticks, so this holds on the tick where t was kLiftEnd - 2.
        if (ticks == scene::kLiftEnd - 1) {
            rungtaken = false;
            ladderready = true;
            enter(State::kWaitRung);
        }
    }
}

void DabbitGame::blinkQuestionMarks() {
    ++blinkcount;
    // Tests for exactly 15, so whatever resets the counter must leave it below that.
    if (blinkcount != blinkTicks) return;
    blinkphase = static_cast<short>(1 - blinkphase);
    for (int r = 0; r < rungCount; ++r) {
        quests[r].frame = blinkphase;
        if (rungword[r].empty()) {
            const StagePoint gap = scene::gapOf(rungx[r], rungy[r]);
            Kinemo1.MoveSprite(quests[r].spr, gap.x, gap.y, blinkphase);
        }
    }
    Kinemo1.UpdateStage();
    blinkcount = blinkphase == 1 ? 0 : blinkHiddenFrom;
}

void DabbitGame::climbToRung() {
    // Up is towards smaller y. With climbto 200, a boy at 210 is drawn at 208, 206 and 204; the
    // next tick only changes the state, without a call of walk.
    if (boyy > climbto + 4) {
        boyy -= 2;
        row = scene::boyrow::climb;
        walkinc();
        const spriterec& tile = tiles[seltile];
        const StagePoint at = scene::climbingTile(boyx, boyy);
        // Moved before walk calls UpdateStage, so the tile and the boy change together.
        Kinemo1.MoveSprite(tile.spr, at.x, at.y, tile.frame);
        walk(firstSheet);
    } else {
        enter(State::kPlaced);
    }
}

void DabbitGame::standOnRung() {
    walkinc();
    walk(firstSheet);
    // walkinc wraps after laststep, so laststep must be at least kLastStep for this state to end.
    if (step >= scene::kLastStep) enter(State::kMount);
}

void DabbitGame::mountBoard() {
    boyy -= 2;
    walkinc();
    walk(firstSheet);
    if (step >= 5) enter(State::kPoise);
}

void DabbitGame::poiseOnBoard() {
    boyy -= 1;
    walkinc();
    walk(firstSheet);
    if (step >= scene::kLastStep) enter(State::kRunOff);
}

void DabbitGame::runAlongBoard() {
    boyx -= 2;
    // Read before walkinc, so the sound belongs to the frame drawn on the last tick; leapOff reads
    // step afterwards, for the frame just drawn.
    if (step % kFramesPerRow == 2) sounds_.effect("runjump1");
    if (step % kFramesPerRow == 9 && ticks < scene::kRunLastTick) sounds_.effect("runjump2");
    walkinc();
    walk(firstSheet);
    if (ticks >= scene::kRunLastTick) enter(State::kLeap);
}

void DabbitGame::leapOff() {
    boyx -= 2;
    walkinc();
    walk(secondSheet);
    if (step % kFramesPerRow == 2) sounds_.effect("runjump1");
    if (step % kFramesPerRow == 7) sounds_.effect("runjump3");
    if (step >= scene::kLastStep) enter(State::kDive);
}

void DabbitGame::fallIntoWater() {
    // Holds the last frame where walkinc would wrap, because the fall ends by height and not by
    // step.
    if (step < scene::kLastStep) ++step;
    boyx -= 3;
    if (step > 3) {
        boyy += 8;
        if (step > 4) boyx += 3;  // he moves left only on steps 1 to 4
    }
    walk(secondSheet);
    if (scene::splashStarts(boyy)) {
        // Only starts the splash: dosplash draws it from the next walk on, and it carries on
        // through the states that follow.
        sprayfr = -1;
        sounds_.effect("divesplash");
    }
    if (boyy >= scene::kUnderWaterY) enter(State::kSwim1);
}

void DabbitGame::comeUp() {
    boyx -= 2;
    walkinc();
    walk(secondSheet);
    if (step >= scene::kLastStep) enter(State::kSwim2);
}

void DabbitGame::swimToSide() {
    ++step;
    // The opening frames play once; after that only the stroke from kStrokeRepeatStep repeats,
    // until enough ticks have passed.
    if (step > scene::kStrokeLastStep) step = scene::kStrokeRepeatStep;
    boyx -= 3;
    walk(secondSheet);
    if (ticks >= scene::kSwimLastTick) enter(State::kClimbOut);
}

// Three rows: he reaches the wall, pulls himself up (with a step's sound) and stands up.
void DabbitGame::climbOut() {
    if (step == scene::kLastStep) {
        if (row == scene::boyrow::reachWall) {
            row = scene::boyrow::pullUp;
            // The ++step further down turns this into frame 0 of the new row.
            step = -1;
            sounds_.effect("onefstep");
        }
        // step is tested again because a change to pullUp on this same tick has set it to -1;
        // without that, pullUp would be skipped.
        if (step == scene::kLastStep && row == scene::boyrow::pullUp) {
            row = scene::boyrow::standUp;
            step = -1;
        }
    }
    if (row == scene::boyrow::reachWall && step < 8) boyx -= 1;
    ++step;
    if (row == scene::boyrow::standUp) {
        boyy += 1;
        if (step < 10) boyx -= 1;
    }
    walk(secondSheet);
    if (step == scene::kLastStep && row == scene::boyrow::standUp) {
        // The states that follow draw him with boysp1, so the second sheet's sprite has to go or
        // he could show twice.
        hidesprite(boysp2);
        step = -1;
        row = scene::boyrow::walkBack;
        // The fourth word made ends the game with the cheer.
        enter(wordsdone > 3 ? State::kCheer : State::kWalkBack);
    }
}

void DabbitGame::walkBack() {
    ++step;
    if (step < scene::kWalkBackDownSteps) {
        boyy += 2;
        boyx -= 1;
    }
    if (step > scene::kWalkBackTurnAfter) boyx += 3;
    walk(firstSheet);
    // Tests for equality, so step must start below the last step; climbOut leaves it at -1, which
    // makes the first frame 0.
    if (step == scene::kWalkBackLastStep) enter(State::kWaitTile);
}

void DabbitGame::cheerTheWin() {
    ++cheercount;
    // Each start cuts off the one before, so the tune plays through from the last.
    if (cheercount >= endTuneFrom) dosound("endtunec.wav");
    if (cheercount > cheerLastTick) enter(State::kDolphinSwim);
    // From count 16 on nothing is moved, so the last cheer frame stays while the tune starts over.
    if (cheercount < cheerFrames) {
        const StagePoint at = scene::cheeringBoy(boyx, boyy, row);
        Kinemo1.MoveSprite(boysp1, at.x, at.y,
                           static_cast<short>(scene::kCheerFirstFrame + cheercount));
        Kinemo1.UpdateStage();
    }
}

void DabbitGame::dolphinLap() {
    dolphwalk();
    if (dolphtotal >= scene::kDolphinSteps) frame_.endofgame(0);
}

// Runs from firststep to laststep, both included: with 0 and 15, step 15 is followed by 0. A step
// set to -1 comes out as 0 when firststep is 0 or less.
void DabbitGame::walkinc() {
    ++step;
    if (step > laststep) step = firststep;
}

// The only place here that counts ticks, so states timed by ticks must call it exactly once a
// tick.
void DabbitGame::walk(short mode) {
    ++ticks;
    dosplash();
    const StagePoint at = scene::boyDrawn(boyx, boyy, row);
    if (mode == firstSheet) {
        Kinemo1.MoveSprite(boysp1, at.x, at.y, frameOf(row, step));
        // The remainder keeps the sign of step, so step -1 sounds nothing.
        if (feet == 0) {
            if (step % kFramesPerRow == 4) sounds_.effect("onefstep");
            if (step % kFramesPerRow == 12) sounds_.effect("twofstep");
        } else if (feet == 1) {
            if (step % kFramesPerRow == 4) sounds_.effect("onelstep");
            if (step % kFramesPerRow == 12) sounds_.effect("twolstep");
        }
    } else {
        Kinemo1.MoveSprite(boysp2, at.x, at.y, frameOf(row - scene::boyrow::leap, step));
    }
    Kinemo1.UpdateStage();
}

// The sprite is only moved to where, so a later MoveSprite brings it back.
void DabbitGame::hidesprite(short s, StagePoint where, short frame) {
    Kinemo1.MoveSprite(s, where.x, where.y, frame);
}

// Started by sprayfr = -1: all its frames, each for two calls of walk.
void DabbitGame::dosplash() {
    // At the last frame the splash rests until sprayfr is set to -1 again. spraytick is not reset,
    // so the first frame comes on the first or second call.
    if (sprayfr >= scene::kSplashLastFrame) return;
    ++spraytick;
    if (spraytick % 2 == 0) return;
    ++sprayfr;
    Kinemo1.MoveSprite(spraysp, scene::kSplashX, scene::kSplashY, sprayfr);
}

// Does not go through walk, so ticks stands still and dolphtotal measures the lap instead.
void DabbitGame::dolphwalk() {
    Kinemo1.setFps(playFps);
    dolphin.advance();
    const StagePoint at = dolphin.at();
    Kinemo1.MoveSprite(dolphsp, at.x, at.y, dolphin.frame);
    Kinemo1.UpdateStage();
    ++dolphtotal;
}

// The question marks of the open rungs show; those of made words leave the stage.
void DabbitGame::showQuestionMarks() {
    blinkphase = 0;
    for (int r = 0; r < rungCount; ++r) {
        quests[r].frame = 0;
        if (rungword[r].empty()) {
            const StagePoint gap = scene::gapOf(rungx[r], rungy[r]);
            Kinemo1.MoveSprite(quests[r].spr, gap.x, gap.y, 0);
        } else {
            hidesprite(quests[r].spr, scene::kParked);
        }
    }
    // Starting at 0 gives the first phase the full 15 ticks, not the 4 that frame 0 gets later.
    blinkcount = 0;
}

// The carried pair is pasted into the word's gap and the tile goes back to its row.
void DabbitGame::setPairIntoWord() {
    // Needs both seltile and clickrung to be set, as each is used as an index unchecked.
    const spriterec& tile = tiles[seltile];
    const StagePoint gap = scene::gapOf(rungx[clickrung], rungy[clickrung]);
    Kinemo1.MoveSprite(tiles[7].spr, gap.x, gap.y, tile.frame);
    Kinemo1.PasteSprite(tiles[7].spr, gap.x, gap.y, tile.frame);
    Kinemo1.MoveSprite(tile.spr, tile.x, tile.y, tile.frame);
    Kinemo1.UpdateStage();
    hidesprite(quests[0].spr, scene::kParked, 2);
    hidesprite(tiles[7].spr, scene::kParked, seltile);
}

// Goes through cue, so it cuts off a spoken word, while the footsteps and the splash go through
// effect and give way to one.
void DabbitGame::dosound(const std::string& name) { sounds_.cue(name); }

}  // namespace lexova::dabbit
