#pragma once

#include "signal.h"

namespace soundgen {

// Soft struck tone (a music box or a marimba): a few partials that die away.
Signal bell(double hz, double seconds);

// Breathy sustained tone with a gentle vibrato.
Signal flute(double hz, double seconds);

// Plucked string (an oud): a noise burst in a tuned delay line. Deterministic per seed.
Signal pluck(double hz, double seconds, unsigned seed);

// Hand drum: the deep "dum" in the middle of the skin, the bright "tek" at its rim.
Signal drumDum();
Signal drumTek();

// Frequency of a MIDI note number.
double noteHz(int midiNote);

}  // namespace soundgen
