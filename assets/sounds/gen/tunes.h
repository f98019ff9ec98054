#pragma once

#include "score.h"

namespace soundgen {

// Trekkan's victory dance: an oud over a hand drum in a desert (hijaz) scale, for the camels.
Tune egyptTune();

// Dabbit's closing tune while the dolphin swims: a flute fanfare over soft bells.
Tune endTune();

// The small piece written as a MIDI file for the control's music player: a bright march.
Tune midiPiece();

}  // namespace soundgen
