#pragma once
// What the page shows after each call to a game session: the panels, the sounds asked for and a
// finished game to save. Sounds, the message and the finished game are handed out once.

#include <emscripten/val.h>

#include <string>

#include "play/GameSession.h"

namespace lexova::web {

// A finished game's files to add: the record for the player's progress file and the detail
// line for the detail file beside it (its place in the file still to come), as Uint8Arrays.
struct FinishedGameFiles {
    std::string number;  // the player's
    emscripten::val record = emscripten::val::null();
    emscripten::val detail = emscripten::val::null();
};

struct PanelState {
    int running = 0;  // 1 while a game runs
    // "idle", "opening", "waiting", "waitrung", "moving", "paused" or "over"
    std::string state;
    bool options = true;  // whether the options panel shows
    bool playBar = true;  // whether the play bar shows
    PlayControl::Button pressed = PlayControl::Stop;
    int skill = 0;  // 0 to 4
    bool sound = true;
    std::string player;  // the name on the play bar
    std::string label1;  // Dabbit's message line
    // Dabbit's time boxes, true for time used.
    emscripten::val timeBoxes = emscripten::val::null();
    // The word option's boxes, true for ticked.
    emscripten::val wordOptions = emscripten::val::null();
    int interval = 0;  // milliseconds between ticks, 0 when the timer is stopped
    // The sounds asked for, as paths below the program folder.
    emscripten::val sounds = emscripten::val::null();
    std::string message;  // a message the stage would show in a box, or ""
    // [x, y, width, height] rectangles to ring on the stage.
    emscripten::val rings = emscripten::val::null();
    emscripten::val finished = emscripten::val::null();  // FinishedGameFiles, or null
};

PanelState panelState(GameSession& session);

}  // namespace lexova::web
