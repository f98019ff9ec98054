// Window load and the start of a game: pictures and sprites, the pieces' places, the words.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

// The game's part of the window load; the window then shows its panels, sizes itself, runs
// setvars, testwords and loadlist, and sets gamestate to nogame.
void DabbitGame::Form_Load(const std::string& programDir) {
    clockon = false;
    cleartime();
    rowdx = {-72, -72, -72, 0,   0,   -16, -16, -16, -10, -10,
             -10, -30, -30, -30, -30, -30, -48, -64, -72};
    rowdy = {-57, -69, -74, 0, 0, 0, 0, 0, 0, 0, 0, -10, -10, -10, -10, -10, 2, -37, -67};
    picsdir = programDir + "/pics/";
    letinset = endings();
    row = 3;
    step = -1;
    startx = 100;
    bgfile = picsdir + "pooln14b.gif";
    Kinemo1.LoadScrollingBackground(bgfile, false, 800, 600);
    createSprites();
    boyx = startx;
    step = 0;
    firststep = 0;
    laststep = 15;
    boyy = 422;
    xmul = 2;
    ymul = 1;
    Kinemo1.setFps(25);
    clockticks = 0;
}

void DabbitGame::testwords() { words = dabbit::testwords(table); }

// The order of creation is the drawing order: later sprites cover earlier ones.
void DabbitGame::createSprites() {
    boysp2 = Kinemo1.CreateSprite(picsdir + "boy2.gif", 130, 130);
    poolsp = Kinemo1.CreateSprite(picsdir + "pooltop3.gif", 140, 80);
    dolphsp = Kinemo1.CreateSprite(picsdir + "dolphin.gif", 220, 126);
    lettersp = Kinemo1.CreateSprite(picsdir + "alphabet2.gif", 26, 39);
    for (short i = 0; i < 7; ++i) {
        tiles[i].spr = Kinemo1.CreateSprite(picsdir + "vdig1.gif", tilewidth, tileheight);
        tiles[i].frame = i;
    }
    tiles[7].spr = Kinemo1.CreateSprite(picsdir + "vdig2.gif", tilewidth, tileheight);
    boysp1 = Kinemo1.CreateSprite(picsdir + "boy1.gif", 75, 120);
    spraysp = Kinemo1.CreateSprite(picsdir + "splash.gif", 130, 100);
    for (spriterec& quest : quests)
        quest.spr = Kinemo1.CreateSprite(picsdir + "quest.gif", tilewidth, tileheight);
}

void DabbitGame::startgame(short /*again*/) {
    // A fresh background drops the glyphs and pairs pasted during the last game.
    Kinemo1.LoadScrollingBackground(bgfile, true, 800, 600);
    Kinemo1.MoveSprite(dolphsp, 800, 800, 0);
    dolphx = 106;
    dolphy = 378;
    dolphfr = -1;
    dolphstep = dolphtotal = dolphdx = dolphdy = 0;
    boyy = 446;
    boyx = 232;
    Kinemo1.MoveSprite(poolsp, 420, 492, 0);
    // A game that ended mid-splash or at the ladder leaves its splash and question marks.
    Kinemo1.MoveSprite(spraysp, 800, 800, 0);
    sprayfr = 15;
    spraytick = 0;
    seltile = walkto = climbto = -1;
    row = 0;
    clockticks = 0;
    cleartime();
    boxticks = static_cast<short>(340 - 50 * skill);
    wordsdone = 0;
    Kinemo1.setFps(25);
    errcount = 0;
    ticks = 0;
    rungx = {670, 670, 670, 670};
    rungy = {408, 296, 183, 63};
    running = 1;
    for (const spriterec& quest : quests) Kinemo1.MoveSprite(quest.spr, 800, 800, 0);
    Kinemo1.MoveSprite(boysp2, 800, 800, 0);
    gamestate = waittile;
    host_.setLabel1("");
    newgame();
    wordsdone = 0;
    feet = 0;
    Kinemo1.UpdateStage();
    clockon = true;
}

void DabbitGame::newgame() {
    dabwords();
    ladderready = false;
    short a = -1;
    for (short d = 0; d < pairCount; ++d) {
        if (ticked[d] != 1) continue;
        ++a;
        spriterec& tile = tiles[a];
        tile.frame = d;
        tile.x = static_cast<short>(264 + 64 * a);
        tile.y = static_cast<short>(boyy + 60);
        tile.scale = 100;
        Kinemo1.ScaleSprite(tile.spr, 100);
        Kinemo1.MoveSprite(tile.spr, tile.x, tile.y, d);
    }
    // Unused slots leave the stage, so no click reaches where an earlier game's tile lay.
    for (int i = a + 1; i <= 6; ++i) {
        Kinemo1.MoveSprite(tiles[i].spr, 800, 800, 0);
        tiles[i].x = 800;
        tiles[i].y = 800;
    }
    Kinemo1.UpdateStage();
}

}  // namespace lexova::dabbit
