#pragma once
// The Dabbit game: its word rules, its flow from Play to the end of a game with the twenty time
// boxes, the clicks on tiles and rungs, and the tick-driven animation of the boy, the splash and
// the dolphin. It draws only through the stage proxy and asks its window for the rest through
// DabbitFrame, so tests can run it against a recording stage.
//
// The states: Kinemo1_Timer runs the current state's tick function; every change of state goes
// through enter(), which holds what happens on entering each state.

#include <string>

#include "common/DoubleTap.h"
#include "common/RandomSource.h"
#include "common/SoundGuard.h"
#include "dabbit/game/DabbitFrame.h"
#include "dabbit/game/DabbitStates.h"
#include "dabbit/game/DabbitVars.h"
#include "host/KinemoStage.h"

namespace lexova::dabbit {

class DabbitGame : public DabbitVars {
  public:
    DabbitGame(KinemoStage& stage, DabbitFrame& frame, RandomSource& random);

    // The state stored in the frame's gamestate.
    State state() const;
    void enter(State next);

    // Word rules.
    short nodigs() const;
    void diffopt_Click(int index);
    void setvars();
    void dabwords();
    // The open rung that the clicked tile completes, -1 if none.
    short checkposs() const;
    // Whether the clicked rung takes the carried tile; if so the word is made and recorded.
    bool checkdone();

    // Window load and a game's start.
    void Form_Load(const std::string& programDir);
    void testwords();
    void startgame(short again);
    void newgame();

    // The time boxes.
    void cleartime();
    void checktime();
    void donewrong();

    // A press on the stage at stage pixel (px, py): a tile, or a rung while one is carried.
    void clickstage(short px, short py);
    void checkladwords(short px, short py);

    // One tick of the animation and its shared steps.
    void Kinemo1_Timer();
    // Draws the boy at his place: mode 0 on the first sheet (with his footsteps), 1 the second.
    void walk(short mode);
    void walkinc();
    // Moves sprite s off the stage, to one of the scene's parking places.
    void hidesprite(short s, StagePoint where = scene::kBelowStage, short frame = 0);
    void dosplash();
    void dolphwalk();
    // Plays a sound if sound is on; it cuts off whatever plays. (A word and the wrong sound are
    // heard whole, and the background effects wait for them: common/SoundGuard.h.)
    void dosound(const std::string& name);

  private:
    void createSprites();

    // One tick of each moving state.
    void waitForTile();
    void walkToTile();
    void carryToLadder();
    void blinkQuestionMarks();
    void climbToRung();
    void standOnRung();
    void mountBoard();
    void poiseOnBoard();
    void runAlongBoard();
    void leapOff();
    void fallIntoWater();
    void comeUp();
    void swimToSide();
    void climbOut();
    void walkBack();
    void cheerTheWin();
    void dolphinLap();

    // Entry actions too long for enter().
    void showQuestionMarks();
    void setPairIntoWord();

    KinemoStage& Kinemo1;
    DabbitFrame& frame_;
    RandomSource& random_;
    SoundGuard sounds_;
    DoubleTap presses_;
};

}  // namespace lexova::dabbit
