#pragma once
// The Trekkan game on its stage: the scene set-up, the question, the clicks and the tick-driven
// animation. Every state is entered through enter(), which holds its entry actions, and runs one
// tick function per timer tick. It draws only through KinemoStage and reaches its window only
// through TrekkanFrame, so it runs the same on the real control and on a recording stage.
//
// Files: TrekkanGame.cpp (enter and the tick dispatch), TrekkanSetup.cpp (loading, Play, the
// question, clicks), TrekkanOpening.cpp (the camels), TrekkanWordRun.cpp (from a right click to
// the walk back), TrekkanBoys.cpp (walking and dancing), TrekkanRope.cpp (winch, climbers, falls
// and the banner).

#include <array>
#include <cstdint>
#include <string>

#include "common/DoubleTap.h"
#include "common/SoundGuard.h"
#include "trekkan/game/TrekkanFrame.h"
#include "trekkan/game/TrekkanStates.h"
#include "trekkan/game/TrekkanTuning.h"
#include "host/KinemoStage.h"
#include "trekkan/scene/TrekkanLayout.h"
#include "trekkan/words/TrekkanWords.h"

namespace lexova::trekkan {

struct Block {
    short x = 0;  // drawn kBlockDrawDx to the right of this while on a camel
    short y = 0;
    short sprite = 0;
    short scale = 0;  // percent
};

// A rope piece or a climber.
struct Piece {
    short x = 0;
    short y = 0;
    short sprite = 0;
    short frame = 0;
};

class TrekkanGame {
  public:
    TrekkanGame(KinemoStage& kinemo, TrekkanFrame& frame, TrekkanWords& words);

    // The stage part of loading the window: background, sprites in their fixed order, the scene's
    // places, the frame rate 1 and a cleared clock. picsDir ends with '/'.
    void loadscene(const std::string& picsDir);

    // again 0: the opening after loading; otherwise Play, followed by newgame and startboy.
    void startgame(short again);
    void newgame();
    void startboy();
    void putquest();
    // A press on the stage at stage pixel (x, y).
    void clickstage(short x, short y);
    // The stage pixel in the middle of block j as it stands on its camel: where a press takes it.
    StagePoint blockCentre(short j) const;
    // The block a key stands for, left to right: the beginning's first letter (T, C, S, W, either
    // case) or its place (1 to 4), as a character code; -1 for any other key.
    static short blockOfKey(int key);
    void donewrong();

    void Kinemo1_Timer();

    // Scene places, fixed at load.
    std::array<short, 4> homex{};
    std::array<short, 4> slotx{};
    std::array<short, 4> sloty{};
    short blockw = 0;
    short blockh = 0;
    short boyhomex = 0;

    // Sprites.
    short gover = 0;
    std::array<short, 2> letters{};
    short questsprite = 0;
    std::array<Piece, 4> ropes{};
    // climbers[0].x, .y also count the winding of the rope (scene::kRopeUnwoundX when unwound);
    // climbers[0].frame is the frame both climbers show.
    std::array<Piece, tuning::kClimbers> climbers{};
    short wheel = 0;
    short trees = 0;
    short camel = 0;
    std::array<Block, 4> blocks{};
    short boya = 0;
    short boyb = 0;

    // The two boys: boyx, boyy in stage pixels, the sheet row of each, the phase within it
    // (phasefirst to phaselast), the scale in percent and the pixels per step.
    short boyx = 0;
    short boyy = 0;
    short boyrowa = 0;
    short boyrowb = 0;
    short boyphase = 0;
    short phasefirst = 0;
    short phaselast = 0;
    short boyscale = 0;
    short boystep = 0;
    bool footsteps = false;  // whether a finished walk cycle sounds a step
    short liftdir = 0;       // +1 while the boys bend down, -1 while they raise the block

    // The opening: the walking camel, its frame, which camel walks and the frame each stopped on.
    short camelx = 0;
    short camelframe = 0;
    short camelno = 0;
    std::array<short, 4> camelframes{};

    // Rope and winch.
    short rope1homex = 0;
    short rope1homey = 0;
    short wheelx = 0;
    short wheely = 0;
    short wheelframe = 0;

    // Time limit and falls. The clock counts ticks up to its cap, plus any penalties.
    std::int64_t clock = 0;
    short timelimit = 0;
    bool losing = false;     // a climber is falling
    short climbersleft = 0;  // the index of the lowest climber still hanging; -1 when none is
    short fallsteps = 0;

    short questframe = 0;
    short blinkcount = 0;
    short goverx = 0;
    short govery = 0;
    short dancecount = 0;

    // The answer in progress: the slot, the block clicked and the one carried, the walk's
    // direction and its goal.
    short wordno = 0;
    short clicked = -1;
    short active = -1;
    short walkdir = -1;
    short targetx = -1;
    short targety = -1;

  private:
    // A block's hit box in stage pixels; a press hits it strictly inside.
    struct HitBox {
        int left, top, width, height;
    };
    HitBox hitBox(short j) const;

    void enter(State s);

    // One tick of each moving state.
    void tickOpening();
    void tickWalkIn();
    void tickWaiting();
    void tickWalkToBlock();
    void tickLift();
    void tickCarry();
    void tickLowerOntoRope();
    void tickHoist();
    void tickIntoSlot();
    void tickRest();
    void tickWalkBack();
    void tickDance();
    void tickGameOver();

    // The shared steps of the animation.
    void walkinc();
    void walk(bool carrying);
    void danceinc(short inc);
    void climbinc(short st);
    void climbdo();
    void camelinc();
    void camelwalk(bool paste);
    void nextcamel();
    void losedo();
    // Takes a sprite off the stage to its parking place.
    void hidesprite(short sprite, StagePoint parked, short frame);

    Block& activeblock() { return blocks[active]; }
    void bothrows(short row) { boyrowa = boyrowb = row; }

    KinemoStage& Kinemo1;
    TrekkanFrame& frame_;
    TrekkanWords& words_;
    std::string background_;
    SoundGuard sounds_;
    DoubleTap presses_;
};

}  // namespace lexova::trekkan
