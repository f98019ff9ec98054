/*
 * Fills in the settings by which Trekkan and Dabbit differ: texts, file paths, record length, play
 * rules and the layout of the frames and their controls. Both functions start from a default
 * GameConfig and return it by value, so a field that one of them doesn't set keeps its default;
 * check both when a default changes.
 */
#include "play/GameConfig.h"

#include "records/DabbitPairs.h"
#include "records/GameRecord.h"

namespace lexova {

GameConfig GameConfig::trekkan() {
    GameConfig c;
    c.kind = GameKind::Trekkan;
    c.caption = "Quillon Software  Lexova - Trekkan";
    c.title = "Trekkan";
    c.helpCaption = "Quillon Software - Trekkan Information";
    c.namesFile = "/trk/pupils/trknames.txt";
    // A text prefix rather than a folder: it ends in "trk" without a slash, whereas Dabbit's ends
    // at the folder "/pupils/".
    c.pupilPrefix = "/trk/pupils/trk";
    c.helpFile = "/trk/trkhelp.txt";
    c.soundDir = "/trk/sounds/";
    c.reclen = kTrekkanReclen;
    c.play.playFps = 25;
    c.play.playAgain = 1;
    c.play.playDealsRound = true;
    c.play.pauseCutsSound = true;
    c.tuneOne = "egypt2";
    c.tuneOther = "opening";

    c.frame6Size = {3915, 765};
    c.plopt = {TwipsRect{120, 240, 420, 420}, TwipsRect{585, 240, 420, 420},
               TwipsRect{1065, 240, 420, 420}};
    c.plabel = {1695, 225, 2100, 345};

    c.frame5Size = {3915, 4755};
    c.frame4 = {240, 300, 3405, 1830};
    c.frame1 = {255, 2220, 3405, 855};
    c.frame3 = {240, 3165, 2070, 765};
    c.frame3Caption = "Word Endings";
    c.wordOptionsExclusive = true;
    c.wordOptions = {{"ap,op...", "Regular2 letter endings", {120, 240, 1830, 225}},
                     {"are,ese..", "Harder 1-3 letter endings", {120, 480, 1830, 225}}};
    c.frame2 = {2370, 3150, 1305, 780};
    c.repcom = {270, 4065, 2055, 520};
    c.command4 = {2685, 4065, 750, 520};
    c.optLeft = {210, 858, 1506, 2154, 2805};
    // The entries don't run from left to right: entry 0 sits at 705, to the right of entry 1 at
    // 105. Dabbit stacks them instead, with entry 0 below entry 1.
    c.speakopt = {TwipsRect{705, 240, 525, 450}, TwipsRect{105, 240, 525, 450}};
    c.combo2 = {210, 1290, 2970, 420};

    c.frame5DX = 8055;
    c.frame5DY = 630;
    c.frame6DX = 8055;
    c.frame6DY = 0;
    c.repFormDY = 390;
    return c;
}

GameConfig GameConfig::dabbit() {
    GameConfig c;
    c.kind = GameKind::Dabbit;
    c.caption = "Quillon Software Lexova - Dabbit";
    c.title = "Dabbit";
    c.helpCaption = "Quillon Software - Dabbit Information";
    c.namesFile = "/pupils/names.txt";
    c.pupilPrefix = "/pupils/";
    c.helpFile = "/help.txt";
    c.soundDir = "/sounds/";
    c.reclen = kDabbitReclen;
    c.play.pauseCutsSound = true;
    c.play.pauseStopsClock = true;

    c.frame6Size = {4575, 1305};
    c.plopt = {TwipsRect{120, 240, 420, 420}, TwipsRect{945, 240, 420, 420},
               TwipsRect{1740, 240, 420, 420}};
    c.plabel = {2280, 330, 2175, 405};
    // Stands under plabel, which ends at 330 + 405 = 735, and itself ends at 1215, within frame6's
    // height of 1305.
    c.label1 = TwipsRect{2280, 810, 2175, 405};
    c.timeBoxCount = 20;

    c.frame5Size = {4560, 6435};
    c.frame4 = {150, 420, 3405, 2760};
    c.frame1 = {150, 3420, 4275, 885};
    c.frame3 = {150, 4605, 4305, 705};
    // Several pairs may be chosen here, so wordOptionsExclusive is left unset, unlike in
    // trekkan(). The boxes made below are 555 wide and 600 apart: the seventh starts at 150 + 3600
    // = 3750 and ends at 4305, exactly frame3's width, so an eighth pair would need a new layout.
    c.frame3Caption = "Letter Pairs (Please choose between 2 and 4)";
    // The letter-pair boxes, in pair order.
    for (int d = 0; d < static_cast<int>(kDabbitPairs.size()); ++d)
        c.wordOptions.push_back({std::string(kDabbitPairs[static_cast<size_t>(d)]), {},
                                 {150 + 600 * d, 300, 555, 285}});
    c.frame2 = {3690, 450, 765, 1725};
    c.repcom = {150, 5610, 4275, 495};
    c.command4 = {3720, 2400, 720, 765};
    c.optLeft = {210, 1068, 1926, 2784, 3645};
    c.speakopt = {TwipsRect{120, 1110, 525, 450}, TwipsRect{120, 390, 525, 450}};
    c.combo2 = {210, 2130, 2970, 420};

    c.frame5DX = 0;
    c.frame5DY = 1260;
    c.frame6DX = 0;
    c.frame6DY = 0;
    c.repFormDY = 315;
    return c;
}

}  // namespace lexova
