// One right answer, tick by tick: the boys walk to the block, lift it, carry it to the back of
// the scene and set it on the rope; the winch hoists it into its slot; the boys rest and walk
// back while the rope unwinds.

#include "trekkan/game/TrekkanGame.h"
#include "trekkan/game/TrekkanTuning.h"

namespace lexova::trekkan {

using namespace scene;

void TrekkanGame::tickWalkToBlock() {
    footsteps = true;
    if ((boyx > targetx && walkdir == -1) || (boyx < targetx && walkdir == +1)) {
        boyx = static_cast<short>(boyx + walkdir * boystep);
        walkinc();
        walk(false);
    } else {
        enter(State::kLift);
    }
}

void TrekkanGame::tickLift() {
    footsteps = false;
    if (liftdir == +1 && boyphase >= tuning::kLastPhase) liftdir = -1;
    if (activeblock().y >= targety) {
        enter(State::kCarry);
        return;
    }
    boyphase = static_cast<short>(boyphase + liftdir);
    if (boyphase < 0) boyphase = 0;
    if (liftdir == -1) {
        activeblock().y = static_cast<short>(activeblock().y + tuning::kLiftStepY);
        Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(liftedBlockX(boyx)),
                           activeblock().y, 0);
    }
    walk(false);
}

void TrekkanGame::tickCarry() {
    if (boyx <= kCarryEndX) {
        enter(State::kLowerOntoRope);
        return;
    }
    boyx = static_cast<short>(boyx - boystep);
    if (boyx < kBackOfSceneX) {
        // Up the slope at the back: smaller, slower, higher.
        boyrowa = row::kCarryAtBackLeftBoy;
        boyrowb = row::kCarryAtBackRightBoy;
        boystep = tuning::kBackStep;
        if (boyscale > kSmallestBoyScale) {
            --boyscale;
            if (activeblock().scale > tuning::kFullSize) --activeblock().scale;
        }
        boyy = static_cast<short>(boyy - tuning::kSlopeStepY);
    }
    walkinc();
    walk(true);
}

void TrekkanGame::tickLowerOntoRope() {
    footsteps = false;
    if (activeblock().y < targety) {
        walkinc();
        boyrowa = row::kLowerLeftBoy;
        boyrowb = row::kLowerRightBoy;
        activeblock().y = static_cast<short>(activeblock().y + tuning::kLowerStepY);
        Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(carriedBlockX(boyx)),
                           activeblock().y, 0);
        walk(false);
    }
    // The block waits here until the rope is fully unwound from the previous word.
    if (climbers[0].x <= kRopeUnwoundX && activeblock().y >= targety) enter(State::kHoist);
}

void TrekkanGame::tickHoist() {
    if (activeblock().y <= targety) {
        enter(State::kIntoSlot);
        return;
    }
    activeblock().y = static_cast<short>(activeblock().y - tuning::kHoistStep);
    activeblock().x = static_cast<short>(activeblock().x + tuning::kHoistStep);
    ropes[0].x = static_cast<short>(ropes[0].x + tuning::kHoistStep);
    ropes[0].y = static_cast<short>(ropes[0].y + tuning::kHoistStep);
    climbinc(1);
    climbdo();
    Kinemo1.MoveSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
    Kinemo1.UpdateStage();
}

void TrekkanGame::tickIntoSlot() {
    if (activeblock().x < targetx) {
        activeblock().x = static_cast<short>(activeblock().x + tuning::kSlideStepX);
        Kinemo1.MoveSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
        Kinemo1.UpdateStage();
        return;
    }
    const std::string word = words_.beginnings[active] + words_.slotend[wordno];
    sounds_.speak(word);
    Kinemo1.PasteSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
    frame_.storeword(wordno, word);
    // The live block goes back onto its camel; the pasted copy stays in the slot.
    Block& block = activeblock();
    block.x = static_cast<short>(blockReturnedX(active));
    block.y = kCamelBlockY;
    block.scale = kCamelBlockScale;
    Kinemo1.ScaleSprite(block.sprite, kCamelBlockScale);
    Kinemo1.MoveSprite(block.sprite, static_cast<short>(block.x + kBlockDrawDx), block.y, 0);
    enter(State::kRest);
}

void TrekkanGame::tickRest() {
    if (boyphase > 0) {
        --boyphase;
        walk(false);
    } else {
        enter(State::kWalkBack);
    }
}

void TrekkanGame::tickWalkBack() {
    if (climbers[0].x > kRopeUnwoundX) {
        climbinc(-1);
        climbdo();
    }
    if (boyx >= targetx) {
        active = -1;
        ++wordno;
        enter(wordno != kSlots ? State::kWaiting : State::kDance);
        return;
    }
    boyx = static_cast<short>(boyx + boystep);
    if (boyx >= kBackOfSceneX) {
        boyy = kBoyY;
        boyscale = tuning::kFullSize;
        bothrows(row::kWalkRight);
    } else {
        // Down the slope: back to full size, and to full steps once there.
        if (boyscale < tuning::kFullSize) {
            ++boyscale;
        } else {
            boystep = tuning::kFrontStep;
        }
        boyy = static_cast<short>(boyy + tuning::kSlopeStepY);
    }
    walkinc();
    walk(false);
}

}  // namespace lexova::trekkan
