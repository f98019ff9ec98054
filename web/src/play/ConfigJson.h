#pragma once
// A game's configuration (play/GameConfig.h) as JSON for the page, which lays out its panels with
// the desktop window's own captions, paths and places (in twips):
//   caption, title, helpCaption, namesFile, pupilPrefix, helpFile, reclen, frame3Caption,
//   frame6, frame5 ([left, top, width, height] over the stage), plopt, plabel, label1 (or null),
//   timeBoxes (their places), frame4, frame1, frame3, frame2, repcom, command4, skill (places of
//   the five skill buttons), speakopt, combo2, add, alter, delete, playerList,
//   wordOptionsExclusive, wordOptions ([{caption, toolTip, place}]).

#include <string>
#include <string_view>

namespace lexova::web {

// "null" for a game that is not there.
std::string configJson(std::string_view game);

}  // namespace lexova::web
