#pragma once
// The Dabbit game: its word rules, its flow from Play to the end of a game with the twenty time
// boxes, the clicks on tiles and rungs, and the tick-driven animation of the boy, the splash and
// the dolphin. It draws only through the stage proxy and asks its window for the rest (DabbitHost),
// so tests can run it against a recording stage.

#include <string>

#include "common/RandomSource.h"
#include "dabbit/game/DabbitHost.h"
#include "dabbit/game/DabbitVars.h"
#include "host/KinemoStage.h"

namespace lexova::dabbit {

class DabbitGame : public DabbitVars {
  public:
    DabbitGame(KinemoStage& stage, DabbitHost& host, FrameVars frame, RandomSource& random);

    // The frame's variables, under the names the game uses.
    short& gamestate;
    short& running;
    short& skill;
    bool& clockon;
    short& errcount;

    // Word rules.
    short nodigs() const;
    void diffopt_Click(int index);
    void setvars();
    void dabwords();
    short checkposs() const;
    short checkdone();

    // Window load and a game's start.
    void Form_Load(const std::string& programDir);
    void testwords();
    void startgame(short again);
    void newgame();

    // The time boxes.
    void cleartime();
    void checktime();
    void donewrong();

    // Stage clicks; x and y in twips within the stage.
    void Kinemo1_MouseDown(short Button, short Shift, float X, float Y);
    void checkladwords(float X, float Y);

    // One tick of the animation and its shared steps.
    void Kinemo1_Timer();
    void walk(short mode);
    void walkinc();
    void hidesprite(short s);
    void dosplash();
    void dolphwalk();
    void waitforkey();
    void dosound(const std::string& name);

  private:
    void createSprites();
    short pixelX(float X) const;
    short pixelY(float Y) const;

    KinemoStage& Kinemo1;
    DabbitHost& host_;
    RandomSource& random_;
};

}  // namespace lexova::dabbit
