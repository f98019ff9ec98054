// Window load and the start of a game: pictures and sprites, the pieces' places, the words.
#include <algorithm>

#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

// The game's part of the window load; the window then shows its panels, sizes itself, runs
// setvars, testwords and loadlist, and sets gamestate to nogame.
void DabbitGame::Form_Load(const std::string& programDir) {
    frame_.setclockon(false);
    cleartime();
    picsdir = programDir + "/pics/";
    letinset = endings();
    row = 3;
    step = -1;
    startx = static_cast<short>(scene::kLoadedBoy.x);
    bgfile = picsdir + "pooln14b.gif";
    Kinemo1.LoadScrollingBackground(bgfile, false, kStageWidth, kStageHeight);
    createSprites();
    boyx = startx;
    step = 0;
    firststep = 0;
    laststep = scene::kLastStep;
    boyy = static_cast<short>(scene::kLoadedBoy.y);
    Kinemo1.setFps(playFps);
    clockticks = 0;
}

void DabbitGame::testwords() { words = dabbit::testwords(table); }

// The order of creation is the drawing order: later sprites cover earlier ones.
void DabbitGame::createSprites() {
    boysp2 =
        Kinemo1.CreateSprite(picsdir + "boy2.gif", scene::kLargeBoyWidth, scene::kLargeBoyHeight);
    poolsp =
        Kinemo1.CreateSprite(picsdir + "pooltop3.gif", scene::kPoolTopWidth, scene::kPoolTopHeight);
    dolphsp =
        Kinemo1.CreateSprite(picsdir + "dolphin.gif", scene::kDolphinWidth, scene::kDolphinHeight);
    lettersp =
        Kinemo1.CreateSprite(picsdir + "alphabet2.gif", scene::kGlyphWidth, scene::kGlyphHeight);
    for (short i = 0; i < 7; ++i) {
        tiles[i].spr = Kinemo1.CreateSprite(picsdir + "vdig1.gif", tilewidth, tileheight);
        tiles[i].frame = i;
    }
    tiles[7].spr = Kinemo1.CreateSprite(picsdir + "vdig2.gif", tilewidth, tileheight);
    boysp1 =
        Kinemo1.CreateSprite(picsdir + "boy1.gif", scene::kSmallBoyWidth, scene::kSmallBoyHeight);
    spraysp =
        Kinemo1.CreateSprite(picsdir + "splash.gif", scene::kSplashWidth, scene::kSplashHeight);
    for (spriterec& quest : quests)
        quest.spr = Kinemo1.CreateSprite(picsdir + "quest.gif", tilewidth, tileheight);
}

void DabbitGame::startgame(short /*again*/) {
    // A fresh background drops the glyphs and pairs pasted during the last game.
    Kinemo1.LoadScrollingBackground(bgfile, true, kStageWidth, kStageHeight);
    hidesprite(dolphsp, scene::kParked);
    dolphin = {};
    dolphtotal = 0;
    // At his waiting place already: a tile chosen before the first tick starts the walk there.
    boyy = static_cast<short>(scene::kWaitingBoy.y);
    boyx = static_cast<short>(scene::kWaitingBoy.x);
    Kinemo1.MoveSprite(poolsp, scene::kPoolTopX, scene::kPoolTopY, 0);
    // A game that ended mid-splash or at the ladder leaves its splash and question marks.
    hidesprite(spraysp, scene::kParked);
    sprayfr = scene::kSplashLastFrame;
    spraytick = 0;
    seltile = walkto = climbto = -1;
    row = 0;
    clockticks = 0;
    cleartime();
    boxticks = boxTicksAt(frame_.skill());
    wordsdone = 0;
    Kinemo1.setFps(playFps);
    frame_.choicelog().begin();
    ticks = 0;
    rungx.fill(scene::kRungX);
    std::copy(scene::kRungY.begin(), scene::kRungY.end(), rungy.begin());
    frame_.setrunning(1);
    for (const spriterec& quest : quests) hidesprite(quest.spr, scene::kParked);
    hidesprite(boysp2, scene::kParked);
    enter(State::kWaitTile);
    frame_.setLabel1("");
    newgame();
    wordsdone = 0;
    feet = 0;
    Kinemo1.UpdateStage();
    frame_.setclockon(true);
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
        tile.x = static_cast<short>(scene::tileX(a));
        tile.y = scene::kTileY;
        tile.scale = fullScale;
        Kinemo1.ScaleSprite(tile.spr, fullScale);
        Kinemo1.MoveSprite(tile.spr, tile.x, tile.y, d);
    }
    // Unused slots leave the stage, so no click reaches where an earlier game's tile lay.
    for (int i = a + 1; i <= 6; ++i) {
        hidesprite(tiles[i].spr, scene::kParked);
        tiles[i].x = scene::kParked.x;
        tiles[i].y = scene::kParked.y;
    }
    Kinemo1.UpdateStage();
}

}  // namespace lexova::dabbit
