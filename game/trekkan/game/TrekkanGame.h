#pragma once
// The Trekkan game on its stage: the scene set-up, the question, the clicks and the tick-driven
// animation, one branch per gamestate. It draws only through KinemoStage and reaches its window
// only through TrekkanFrame, so it runs the same on the real control and on a recording stage.

#include <array>
#include <cstdint>
#include <string>

#include "game/TrekkanFrame.h"
#include "host/KinemoStage.h"
#include "words/TrekkanWords.h"

namespace lexova::trekkan {

struct Block {
    short x = 0;
    short y = 0;
    short sprite = 0;
    short scale = 0;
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

    void startgame(short again);
    void newgame();
    void startboy();
    void putquest();
    // A press on the stage at stage pixel (x, y).
    void clickstage(short x, short y);
    void donewrong();

    void Kinemo1_Timer();

    // The shared steps of the animation.
    void walkinc();
    void walk(short walk);
    void danceinc(short inc);
    void climbinc(short st);
    void climbdo();
    void camelinc();
    void camelwalk(short paste);
    void nextcamel();
    void losedo();
    void waitforkey();

    // Scene places, fixed at load.
    std::array<short, 4> homex{};
    std::array<short, 4> slotx{};
    std::array<short, 4> sloty{};
    short blockw = 0;
    short blockh = 0;
    short boyhomex = 0;
    short camely = 0;

    // Sprites.
    short gover = 0;
    std::array<short, 2> letters{};
    short questsprite = 0;
    std::array<Piece, 4> ropes{};
    std::array<Piece, 2> climbers{};
    short wheel = 0;
    short trees = 0;
    short camel = 0;
    std::array<Block, 4> blocks{};
    short boya = 0;
    short boyb = 0;

    // The two boys.
    short boyx = 0;
    short boyy = 0;
    short boyrowa = 0;
    short boyrowb = 0;
    short boyphase = 0;
    short phasefirst = 0;
    short phaselast = 0;
    short boyscale = 0;
    short boystep = 0;
    short footsteps = 0;
    short liftdir = 0;

    // The opening.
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

    // Time limit and falls. The clock holds its cap of 20000 plus any penalties.
    std::int64_t clock = 0;
    short timelimit = 0;
    short losing = 0;
    short climbersleft = 0;
    short fallsteps = 0;

    short questframe = 0;
    short blinkcount = 0;
    short goverx = 0;
    short govery = 0;
    short dancecount = 0;

    // The answer in progress.
    short wordno = 0;
    short clicked = -1;
    short active = -1;
    short walkdir = -1;
    short targetx = -1;
    short targety = -1;

  private:
    Block& activeblock() { return blocks[active]; }
    void bothrows(short row) { boyrowa = boyrowb = row; }

    KinemoStage& Kinemo1;
    TrekkanFrame& frame_;
    TrekkanWords& words_;
    std::string background_;
};

}  // namespace lexova::trekkan
