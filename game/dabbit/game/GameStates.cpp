// The game's states: the one place that changes them, with each state's entry actions, and the
// tick that runs the current state's step.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

State DabbitGame::state() const { return static_cast<State>(frame_.gamestate()); }

void DabbitGame::enter(State next) {
    frame_.setgamestate(code(next));
    switch (next) {
        case State::waittile:
            ticks = 0;
            frame_.choicelog().ask();
            break;
        case State::totile:
            walkto = static_cast<short>(scene::walkToTile(tiles[seltile].x));
            break;
        case State::carry: {
            // He stands where the tile lay, holding it; it leaves the row.
            const scene::Spot holding = scene::pickUpPlace(boyx, boyy);
            boyx = static_cast<short>(holding.x);
            boyy = static_cast<short>(holding.y);
            ticks = static_cast<short>(scene::carryStartTicks(seltile));
            hidesprite(tiles[seltile].spr, scene::kParked);
            break;
        }
        case State::waitrung:
            showQuestionMarks();
            frame_.choicelog().ask();
            break;
        case State::climb:
            climbto = static_cast<short>(scene::climbTarget(rungy[clickrung]));
            for (const spriterec& quest : quests) hidesprite(quest.spr, scene::kParked, 2);
            feet = 1;
            rungtaken = true;
            break;
        case State::placed:
            setPairIntoWord();
            row = scene::boyrow::placed;
            sounds_.speak(frame_.recordWord(wordsdone - 1) + ".wav");
            step = -1;
            feet = -1;
            break;
        case State::mount:
            row = scene::boyrow::mount;
            break;
        case State::poise:
            row = scene::boyrow::poise;
            feet = -1;
            step = -1;
            break;
        case State::runoff:
            row = scene::boyrow::run;
            ticks = -1;
            break;
        case State::leap:
            row = scene::boyrow::leap;
            step = -1;
            hidesprite(boysp1);
            break;
        case State::dive:
            row = scene::boyrow::dive;
            step = 0;
            break;
        case State::swim1:
            row = scene::boyrow::surface;
            step = -1;
            sounds_.effect("swim3");
            ticks = -1;
            break;
        case State::swim2:
            step = -1;
            row = scene::boyrow::swim;
            ticks = -1;
            break;
        case State::climbout:
            step = -1;
            row = scene::boyrow::reachWall;
            break;
        case State::walkback:
            feet = 0;
            break;
        case State::cheer:
            cheercount = -1;
            dosound("yeeha2");
            break;
        case State::dolphinswim:
            hidesprite(boysp1);
            feet = 0;
            break;
        case State::paused:
        case State::nogame:
            break;
    }
}

// One tick: the clock, then the current state's step. Paused and no game: nothing moves.
void DabbitGame::Kinemo1_Timer() {
    sounds_.tick();
    presses_.tick();
    checktime();
    switch (state()) {
        case State::waittile:
            waitForTile();
            break;
        case State::totile:
            walkToTile();
            break;
        case State::carry:
            carryToLadder();
            break;
        case State::waitrung:
            blinkQuestionMarks();
            break;
        case State::climb:
            climbToRung();
            break;
        case State::placed:
            standOnRung();
            break;
        case State::mount:
            mountBoard();
            break;
        case State::poise:
            poiseOnBoard();
            break;
        case State::runoff:
            runAlongBoard();
            break;
        case State::leap:
            leapOff();
            break;
        case State::dive:
            fallIntoWater();
            break;
        case State::swim1:
            comeUp();
            break;
        case State::swim2:
            swimToSide();
            break;
        case State::climbout:
            climbOut();
            break;
        case State::walkback:
            walkBack();
            break;
        case State::cheer:
            cheerTheWin();
            break;
        case State::dolphinswim:
            dolphinLap();
            break;
        case State::paused:
        case State::nogame:
            break;
    }
}

}  // namespace lexova::dabbit
