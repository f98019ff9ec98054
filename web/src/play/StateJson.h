#pragma once
// What the page shows after each call, as one JSON object:
//   running, state         1 while a game runs; "idle", "opening", "waiting", "waitrung",
//                          "moving", "paused" or "over"
//   options, playBar       whether the options panel and the play bar show
//   pressed, skill, sound  the play bar's pressed button, the skill (0-4), sound on
//   player, label1         the name on the play bar, Dabbit's message line
//   timeBoxes              Dabbit's time boxes, true for time used
//   wordOptions            the word option's boxes, true for ticked
//   interval               milliseconds between ticks, 0 when the timer is stopped
//   sounds                 the sounds asked for since the last look (paths below the program)
//   message                a message the stage would show in a box, or ""
//   rings                  [x, y, width, height] rectangles to ring on the stage
//   finished               a game to save {"number": "...", "record": "<hex>"} or null
// Sounds, message and finished are handed out once.

#include <string>

#include "play/GameSession.h"

namespace lexova::web {

std::string stateJson(GameSession& session);

}  // namespace lexova::web
