// The Trekkan state machine: entering a state, and one tick of the stage timer per call of
// Kinemo1_Timer, handed to the tick function of the current state.

#include "trekkan/game/TrekkanGame.h"

#include "trekkan/game/TrekkanTuning.h"

namespace lexova::trekkan {

using namespace scene;

// The two sound functions capture this and use frame_ when called, so the game must stay at one
// address, and the stage, frame and words must outlive it.
TrekkanGame::TrekkanGame(KinemoStage& kinemo, TrekkanFrame& frame, TrekkanWords& words)
    : Kinemo1(kinemo),
      frame_(frame),
      words_(words),
      sounds_([this](const std::string& n) { frame_.noise(n); },
              [this](const std::string& n) { return frame_.soundMillis(n); },
              tuning::kMillisPerTick),
      presses_(tuning::kMillisPerTick) {}

// Stores the state, then runs its entry actions once; the moving itself is left to the tick
// functions. Callers first set what the entry reads: `active` must name a block wherever
// activeblock() is used, and wordno a slot from 0 to 3.
void TrekkanGame::enter(State s) {
    frame_.setgamestate(s);
    switch (s) {
        case State::kWaiting:
            questframe = 1;
            blinkcount = 0;
            frame_.choicelog().ask();
            break;
        case State::kWalkToBlock:  // `active` holds the block clicked
            questframe = 1;
            putquest();
            Kinemo1.setFps(tuning::kPlayFps);
            // walkinc counts up before it compares, so starting at the last phase makes its first
            // call wrap to phasefirst: with phases 0 to 7, 7 becomes 8 and then 0. With footsteps
            // on, that wrap also sounds a step.
            boyphase = phaselast;
            targetx = static_cast<short>(liftX(active));
            if (wordno > 0) walkdir = +1;  // for the first word the boys stand right of every block
            break;
        case State::kLift:
            targety = static_cast<short>(boyy + kHeldBlockDy);
            boyphase = 0;
            bothrows(row::kLift);
            liftdir = +1;
            sounds_.effect("lift");
            break;
        case State::kCarry:
            bothrows(row::kWalkLeft);
            boyphase = phaselast;
            footsteps = true;
            break;
        case State::kLowerOntoRope:
            targety = static_cast<short>(boyy + kLowerDepth);
            // walk() draws the carried block from boyx and boyy without storing the place in the
            // block, so x and y are set here, by the same carriedBlockX, before the block moves
            // apart from the boys.
            activeblock().x = static_cast<short>(carriedBlockX(boyx));
            activeblock().y = static_cast<short>(boyy + kHeldBlockDy);
            boyphase = 0;
            break;
        case State::kHoist:
            activeblock().x = static_cast<short>(carriedBlockX(boyx));
            targety = sloty[wordno];
            break;
        case State::kIntoSlot:
            activeblock().x = static_cast<short>(slotEntryX(wordno));
            targetx = static_cast<short>(blockPlaceX(wordno));
            sounds_.effect("brick");
            break;
        case State::kRest:
            boyphase = phaselast;
            break;
        case State::kWalkBack:
            targetx = static_cast<short>(walkBackX(wordno));
            footsteps = true;
            bothrows(row::kWalkRightAtBack);
            boyphase = phaselast;
            break;
        case State::kDance:
            frame_.playtune(1);
            sounds_.cut();
            Kinemo1.setFps(tuning::kDanceFps);
            // tickDance counts up before it tests, so the dance lasts kDanceTicks + 1 ticks: with
            // a limit of 10, the 11th ends it.
            dancecount = 0;
            bothrows(row::kDance);
            // tickDance takes this shift back when the dance ends; the two must stay equal or the
            // boys finish at another height.
            boyy = static_cast<short>(boyy + kDanceDrop);
            break;
        case State::kGameOver:
            goverx = static_cast<short>(kBannerStart.x);
            govery = static_cast<short>(kBannerStart.y);
            break;
        case State::kIdle:
            sounds_.cue("trkblank");
            break;
        case State::kPaused:
        case State::kOpening:
        case State::kWalkIn:
            break;
    }
}

// The sound and press timers advance in every state, kPaused included, and before the state's own
// function runs.
void TrekkanGame::Kinemo1_Timer() {
    sounds_.tick();
    presses_.tick();
    // The time limit counts only the time played: a pause stops the clock.
    if (frame_.gamestate() != State::kPaused && clock < tuning::kClockCap) ++clock;

    // The state is read once, so a call runs at most one tick function. When tickWalkIn reaches
    // boyhomex it enters kWaiting, and tickWaiting has its first turn on the next tick.
    switch (frame_.gamestate()) {
        case State::kOpening:
            tickOpening();
            break;
        case State::kWalkIn:
            tickWalkIn();
            break;
        case State::kWaiting:
            tickWaiting();
            break;
        case State::kWalkToBlock:
            tickWalkToBlock();
            break;
        case State::kLift:
            tickLift();
            break;
        case State::kCarry:
            tickCarry();
            break;
        case State::kLowerOntoRope:
            tickLowerOntoRope();
            break;
        case State::kHoist:
            tickHoist();
            break;
        case State::kIntoSlot:
            tickIntoSlot();
            break;
        case State::kRest:
            tickRest();
            break;
        case State::kWalkBack:
            tickWalkBack();
            break;
        case State::kDance:
            tickDance();
            break;
        case State::kGameOver:
            tickGameOver();
            break;
        // tickDance leaves a won game in kIdle, so the stage then stands still while the timers
        // above go on.
        case State::kIdle:
        case State::kPaused:
            break;  // nothing moves, as for a stored code of no state
    }
}

}  // namespace lexova::trekkan
