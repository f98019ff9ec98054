// The two boys: their walk cycle, drawing them (with the block they carry), the walk-in of a new
// game and the dance of a won one.

#include "trekkan/game/TrekkanGame.h"
#include "trekkan/game/TrekkanTuning.h"

namespace lexova::trekkan {

using namespace scene;

void TrekkanGame::tickWalkIn() {
    footsteps = true;
    boyx = static_cast<short>(boyx - boystep);
    if (boyx > boyhomex) {
        walkinc();
        walk(false);
    } else {
        enter(State::kWaiting);
    }
}

void TrekkanGame::tickDance() {
    ++dancecount;
    const short d = static_cast<short>(danceStep(dancecount));
    danceinc(d);
    if (danceMoves(dancecount)) boyx = static_cast<short>(boyx - kDanceStepX * d);
    walk(false);
    if (dancecount > kDanceTicks) {
        boyy = static_cast<short>(boyy - kDanceDrop);
        bothrows(row::kWalkLeft);
        enter(State::kIdle);
        frame_.endofgame(0);
    }
}

void TrekkanGame::walkinc() {
    ++boyphase;
    if (boyphase > phaselast) {
        boyphase = phasefirst;
        if (footsteps) sounds_.effect("walk");
    }
}

void TrekkanGame::walk(bool carrying) {
    if (boyscale != tuning::kFullSize) {
        Kinemo1.ScaleSprite(boya, boyscale);
        Kinemo1.ScaleSprite(boyb, boyscale);
    }
    Kinemo1.MoveSprite(boya, static_cast<short>(boyx + kBoyA), boyy, frameOf(boyrowa, boyphase));
    Kinemo1.MoveSprite(boyb, static_cast<short>(boyx + kBoyB), boyy, frameOf(boyrowb, boyphase));
    if (carrying) {
        // At exactly 100 nothing is sent: the sprite keeps the last scale it was given.
        if (activeblock().scale != tuning::kFullSize) {
            Kinemo1.ScaleSprite(activeblock().sprite, activeblock().scale);
        }
        Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(carriedBlockX(boyx)),
                           static_cast<short>(boyy + kCarryDy), 0);
    }
    Kinemo1.UpdateStage();
}

void TrekkanGame::danceinc(short inc) {
    boyphase = static_cast<short>(boyphase + inc);
    if (boyphase > phaselast) boyphase = phasefirst;
    if (boyphase < 0) boyphase = static_cast<short>(phasefirst + phaselast);
}

}  // namespace lexova::trekkan
