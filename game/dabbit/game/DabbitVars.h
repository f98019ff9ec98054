#pragma once
// The variables of the Dabbit window's game: its rungs, pieces, time boxes and the boy's
// animation. One instance per window; the two games share nothing.

#include <array>
#include <string>

#include "dabbit/scene/PoolScene.h"
#include "dabbit/words/WordTable.h"

namespace lexova::dabbit {

// The stage's frame rate while a game is played, a tick of it in milliseconds (what sounds'
// lengths and the double-click interval are counted in), and a sprite's own size in percent.
inline constexpr short playFps = 25;
inline constexpr int millisPerTick = 1000 / playFps;
inline constexpr short fullScale = 100;

// A piece on the stage: its laid-out position, sprite index, scale and frame.
struct spriterec {
    short x = 0;
    short y = 0;
    short spr = 0;
    short scale = fullScale;
    short frame = 0;
};

inline constexpr int rungCount = 4;
inline constexpr int tileSlots = 8;  // slots 0..6 letter-pair tiles, 7 the placing tile
inline constexpr int timeBoxes = 20;
// The ticks each time box lasts: 340 at skill 0, 50 fewer per skill level.
constexpr short boxTicksAt(short skill) { return static_cast<short>(340 - 50 * skill); }
// A refused tile or rung costs three boxes at once (and a fourth at the next tick).
inline constexpr short wrongCostsBoxes = 3;
inline constexpr short tilewidth = scene::kGapWidth;  // a tile fills a rung's gap
inline constexpr short tileheight = scene::kGapHeight;

struct DabbitVars {
    // Vocabulary.
    WordTable table;
    std::array<short, 26> letinset{};
    WordList words;

    // Rungs of the current game, rung 0 lowest.
    std::array<short, rungCount> rungdig{-1, -1, -1, -1};
    std::array<std::string, rungCount> heads, tails, rungfits, rungword;
    std::array<short, rungCount> rungx{}, rungy{};
    std::array<short, pairCount> ticked{}, picked{};
    short lastpick = 0;
    std::string madewords;
    short letterpairoption = 0;  // what Play copies into the record; Dabbit has none

    // Pieces.
    std::array<spriterec, tileSlots> tiles{};
    std::array<spriterec, rungCount> quests{};
    short boysp1 = 0, boysp2 = 0, poolsp = 0, dolphsp = 0, spraysp = 0, lettersp = 0;
    std::string picsdir, bgfile;
    short startx = 0;

    // Flow.
    short seltile = -1, clicktile = -1, clickrung = -1;
    short walkto = -1, climbto = -1;
    bool ladderready = false, rungtaken = false;
    short wordsdone = 0;

    // Time boxes.
    short clockticks = 0, boxticks = boxTicksAt(0), boxesleft = timeBoxes, lastred = timeBoxes - 1;

    // The boy: his place (scene::boyDrawn), the row and step of his sheets, the ticks of the
    // current walk and whose steps sound (0 his, 1 the ladder's, -1 none).
    short boyx = 0, boyy = 0, row = 0, step = 0, firststep = 0, laststep = scene::kLastStep;
    short ticks = 0, feet = 0;

    // Splash, dolphin, cheer, question-mark blink.
    short sprayfr = scene::kSplashLastFrame, spraytick = 0;
    scene::DolphinSwim dolphin;
    short dolphtotal = 0;
    short cheercount = 0, blinkcount = 0, blinkphase = 0;
};

}  // namespace lexova::dabbit
