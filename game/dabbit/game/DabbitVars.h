#pragma once
// The state codes and the variables of the Dabbit window's game: its rungs, pieces, time boxes
// and the boy's animation. One instance per window; the two games share nothing.

#include <array>
#include <string>

#include "dabbit/model/WordTable.h"

namespace lexova::dabbit {

// gamestate codes.
inline constexpr short paused = -16;
inline constexpr short nogame = -11;
inline constexpr short waittile = -10;
inline constexpr short totile = -9;
inline constexpr short carry = -8;
inline constexpr short waitrung = 0;
inline constexpr short climb = -7;
inline constexpr short placed = -6;
inline constexpr short mount = -5;
inline constexpr short poise = -4;
inline constexpr short runoff = -3;
inline constexpr short leap = -2;
inline constexpr short dive = 11;
inline constexpr short swim1 = 12;
inline constexpr short swim2 = 14;
inline constexpr short climbout = 15;
inline constexpr short walkback = 16;
inline constexpr short cheer = 18;
inline constexpr short dolphinswim = 17;

// A piece on the stage: its laid-out position, sprite index, scale and frame.
struct spriterec {
    short x = 0;
    short y = 0;
    short spr = 0;
    short scale = 100;
    short frame = 0;
};

inline constexpr int rungCount = 4;
inline constexpr int tileSlots = 8;  // slots 0..6 letter-pair tiles, 7 the placing tile
inline constexpr int timeBoxes = 20;
inline constexpr short tilewidth = 43;
inline constexpr short tileheight = 30;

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
    short clockticks = 0, boxticks = 340, boxesleft = timeBoxes, lastred = timeBoxes - 1;

    // The boy.
    std::array<short, 19> rowdx{}, rowdy{};
    short boyx = 0, boyy = 0, row = 0, step = 0, firststep = 0, laststep = 15;
    short xmul = 2, ymul = 1;
    short ticks = 0, feet = 0;

    // Splash, dolphin, cheer, question-mark blink.
    short sprayfr = 15, spraytick = 0;
    short dolphx = 106, dolphy = 378, dolphdx = 0, dolphdy = 0, dolphfr = -1, dolphstep = 0,
          dolphtotal = 0;
    short cheercount = 0, blinkcount = 0, blinkphase = 0;
};

}  // namespace lexova::dabbit
