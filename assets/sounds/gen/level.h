#pragma once

#include <vector>

namespace soundgen {

// How loud a sound is, in dB relative to full scale.
struct Level {
    double peakDb = -200.0;
    // RMS over the 20 ms windows that lie within 20 dB of the loudest window: the loudness
    // while the sound is sounding, so a short knock and a long word compare fairly.
    double activeRmsDb = -200.0;
};

Level measureLevel(const std::vector<float>& samples, int sampleRate);

// Scales the samples to the given active loudness, then down again if that would push the
// peak above `maxPeakDb`.
void setLevel(std::vector<float>& samples, int sampleRate, double activeRmsDb, double maxPeakDb);

}  // namespace soundgen
