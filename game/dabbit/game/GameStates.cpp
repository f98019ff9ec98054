// The game's states: the one place that changes them, with each state's entry actions, and the
// tick that runs the current state's step.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

// The game keeps no copy of its own, so a state stored by the window, such as kPaused, counts from
// the next call.
State DabbitGame::state() const { return frame_.gamestate(); }

// The state is stored before its entry actions run, so whatever they call already sees the new
// one. Some entries read what the caller must have set: seltile for kToTile and kCarry, clickrung
// for kClimb. Both are array indexes and must not be -1 here.
void DabbitGame::enter(State next) {
    frame_.setgamestate(next);
    switch (next) {
        case State::kWaitTile:
            ticks = 0;
            // startgame calls begin() on the log before this entry. A refused tile stays in this
            // state without entering it again, so one ask() can be followed by several choose()
            // calls.
            frame_.choicelog().ask();
            break;
        case State::kToTile:
            walkto = static_cast<short>(scene::walkToTile(tiles[seltile].x));
            break;
        case State::kCarry: {
            // He stands where the tile lay, holding it; it leaves the row.
            const StagePoint holding = scene::pickUpPlace(boyx, boyy);
            boyx = static_cast<short>(holding.x);
            boyy = static_cast<short>(holding.y);
            ticks = static_cast<short>(scene::carryStartTicks(seltile));
            hidesprite(tiles[seltile].spr, scene::kParked);
            break;
        }
        case State::kWaitRung:
            showQuestionMarks();
            frame_.choicelog().ask();
            break;
        case State::kClimb:
            climbto = static_cast<short>(scene::climbTarget(rungy[clickrung]));
            for (const spriterec& quest : quests) hidesprite(quest.spr, scene::kParked, 2);
            feet = 1;
            // From here checkladwords ignores further rung clicks, so a second click cannot
            // replace clickrung during the climb, and KeyChoice drops its rings at the next
            // refresh.
            rungtaken = true;
            break;
        case State::kPlaced:
            setPairIntoWord();
            row = scene::boyrow::placed;
            // wordsdone must count the new word by now: at 1, slot 0 is read. The slot comes back
            // trimmed, so a word shorter than 5 characters puts no spaces before ".wav".
            sounds_.speak(frame_.recordWord(wordsdone - 1) + ".wav");
            step = -1;
            feet = -1;
            break;
        case State::kMount:
            row = scene::boyrow::mount;
            break;
        case State::kPoise:
            row = scene::boyrow::poise;
            feet = -1;
            step = -1;
            break;
        case State::kRunOff:
            row = scene::boyrow::run;
            ticks = -1;
            break;
        case State::kLeap:
            row = scene::boyrow::leap;
            step = -1;
            hidesprite(boysp1);
            break;
        case State::kDive:
            row = scene::boyrow::dive;
            step = 0;
            break;
        case State::kSwim1:
            row = scene::boyrow::surface;
            step = -1;
            sounds_.effect("swim3");
            ticks = -1;
            break;
        case State::kSwim2:
            step = -1;
            row = scene::boyrow::swim;
            ticks = -1;
            break;
        case State::kClimbOut:
            step = -1;
            row = scene::boyrow::reachWall;
            break;
        case State::kWalkBack:
            feet = 0;
            break;
        case State::kCheer:
            cheercount = -1;
            dosound("yeeha2");
            break;
        case State::kDolphinSwim:
            hidesprite(boysp1);
            feet = 0;
            break;
        // Only the stored state changes; the boy's place, step and ticks are left as they stood.
        case State::kPaused:
        case State::kNoGame:
            break;
    }
}

// One tick: the clock, then the current state's step. Paused and no game: nothing moves.
void DabbitGame::Kinemo1_Timer() {
    // These two are ticked in every state, even while paused. A tick is 1000 / 25 = 40 ms, so 400
    // ms spans 10 of them.
    sounds_.tick();
    presses_.tick();
    // Runs before the state is read: if the last box ends the game and endofgame changes the
    // state, the switch already follows the new one. checktime looks at clockon and running, not
    // at the state, so storing kPaused alone does not stop the boxes.
    checktime();
    switch (state()) {
        case State::kWaitTile:
            waitForTile();
            break;
        case State::kToTile:
            walkToTile();
            break;
        case State::kCarry:
            carryToLadder();
            break;
        case State::kWaitRung:
            blinkQuestionMarks();
            break;
        case State::kClimb:
            climbToRung();
            break;
        case State::kPlaced:
            standOnRung();
            break;
        case State::kMount:
            mountBoard();
            break;
        case State::kPoise:
            poiseOnBoard();
            break;
        case State::kRunOff:
            runAlongBoard();
            break;
        case State::kLeap:
            leapOff();
            break;
        case State::kDive:
            fallIntoWater();
            break;
        case State::kSwim1:
            comeUp();
            break;
        case State::kSwim2:
            swimToSide();
            break;
        case State::kClimbOut:
            climbOut();
            break;
        case State::kWalkBack:
            walkBack();
            break;
        case State::kCheer:
            cheerTheWin();
            break;
        case State::kDolphinSwim:
            dolphinLap();
            break;
        case State::kPaused:
        case State::kNoGame:
            break;
    }
}

}  // namespace lexova::dabbit
