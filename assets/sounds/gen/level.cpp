/*
 * Measures how loud a sound is while it sounds, and scales it to a target. The measurement splits
 * the samples into short windows and averages only the loud ones, so pauses and tails do not drag
 * the result down. A reading of -200 dB stands for silence, and the scaling step relies on it to
 * leave silent input alone.
 */
#include "level.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
// Zero has no logarithm, so silence maps to the same -200 that Level starts with.
double toDb(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }
}  // namespace

Level measureLevel(const std::vector<float>& samples, int sampleRate) {
    Level level;
    if (samples.empty()) return level;
    double peak = 0.0;
    for (float v : samples) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    level.peakDb = toDb(peak);

    // At 22050 Hz a window is 441 samples; the minimum of 1 keeps the loop below moving at very
    // low rates.
    const std::size_t window = static_cast<std::size_t>(std::max(1, sampleRate / 50));
    std::vector<double> energies;  // mean square of each window
    for (std::size_t start = 0; start < samples.size(); start += window) {
        const std::size_t end = std::min(samples.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        // The last window may be short, so it is divided by its own length.
        energies.push_back(sum / static_cast<double>(end - start));
    }
    const double loudest = *std::max_element(energies.begin(), energies.end());
    if (loudest <= 0.0) return level;
    // Energies are squared amplitudes, so 20 dB is a factor of 100 here, not 10. The loudest
    // window passes its own test, which keeps count above zero.
    const double floor = loudest / 100.0;  // 20 dB below
    double sum = 0.0;
    int count = 0;
    for (double e : energies) {
        if (e >= floor) {
            sum += e;
            ++count;
        }
    }
    level.activeRmsDb = toDb(std::sqrt(sum / count));
    return level;
}

void setLevel(std::vector<float>& samples, int sampleRate, double activeRmsDb, double maxPeakDb) {
    const Level now = measureLevel(samples, sampleRate);
    if (now.activeRmsDb <= -200.0) return;
    double gainDb = activeRmsDb - now.activeRmsDb;
    // The smaller gain wins. A sound at -20 active and -3 peak, with targets -15 and -1, wants +5
    // dB but gets +2.
    gainDb = std::min(gainDb, maxPeakDb - now.peakDb);
    const double gain = std::pow(10.0, gainDb / 20.0);
    for (auto& v : samples) v = static_cast<float>(v * gain);
}

}  // namespace soundgen
