#pragma once
// A game's configuration (play/GameConfig.h) as the page lays out its panels: the desktop
// window's own captions, tool tips, paths and places (in twips, [left, top, width, height]), with
// the places the desktop works out (the panels over the stage, the skill buttons, the time boxes,
// the roster's buttons) worked out the same way.

#include <emscripten/val.h>

#include <array>
#include <string>

#include "play/GameConfig.h"

namespace lexova::web {

struct PageConfig {
    std::string caption;
    std::string title;
    std::string helpCaption;
    std::string namesFile;
    std::string pupilPrefix;
    std::string helpFile;
    int reclen = 0;
    PanelTexts texts;
    // The play bar Frame6 and its controls.
    TwipsRect frame6;
    std::array<TwipsRect, 3> plopt;
    TwipsRect plabel;
    emscripten::val label1 = emscripten::val::null();     // Dabbit's message line; null in Trekkan
    emscripten::val timeBoxes = emscripten::val::null();  // their places; none in Trekkan
    // The options panel Frame5 and its controls.
    TwipsRect frame5;
    TwipsRect frame4;
    TwipsRect add;
    TwipsRect alter;
    TwipsRect remove;  // Delete (the page calls it "delete")
    TwipsRect playerList;
    TwipsRect combo2;
    TwipsRect frame1;
    std::array<TwipsRect, 5> skill;
    TwipsRect frame3;
    std::string frame3Caption;
    bool wordOptionsExclusive = false;
    emscripten::val wordOptions = emscripten::val::null();  // WordOptionControl
    TwipsRect frame2;
    std::array<TwipsRect, 2> speakopt;
    TwipsRect repcom;
    TwipsRect command4;
};

PageConfig pageConfig(GameKind game);

}  // namespace lexova::web
