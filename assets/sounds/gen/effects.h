#pragma once

#include "signal.h"

namespace soundgen {

// Trekkan
Signal openingSting();  // "opening": the camels bring in the blocks
Signal readyChime();    // "trkblank": the scene is ready, or the dance is over
Signal sandSteps();     // "walk": two soft steps on sand
Signal heave();         // "lift": the boys heave the block up
Signal stoneKnock();    // "brick": the block knocks against the slope
Signal ropeSqueak();    // "squeak": the winch turns
Signal uhOh();          // "trkwrong": a soft falling "uh-oh"

// Dabbit
Signal tryAgain();                // "wrong": two soft falling notes
Signal floorStep(bool second);    // "onefstep", "twofstep"
Signal ladderStep(bool second);   // "onelstep", "twolstep"
Signal runningStep(bool second);  // "runjump1", "runjump2"
Signal jumpWhoosh();              // "runjump3"
Signal splash();                  // "divesplash"
Signal swimStrokes();             // "swim3": three strokes through the water

}  // namespace soundgen
