/*
 * Synthesises single notes and drum strokes as finished sample buffers. Each voice builds a raw
 * waveform from sines, filtered noise or a delay line, then runs it through an envelope from the
 * signal helpers so that it starts and ends near zero. The pitched voices return more samples than
 * the requested length, and a caller that mixes notes at their nominal start times gets
 * overlapping tails. Noise seeds are fixed or derived from the arguments, so equal arguments give
 * equal samples.
 */
#include "instruments.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// Equal temperament around A4: note 69 gives 440 Hz and each 12 steps double it, so 81 gives 880
// Hz.
double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Signal bell(double hz, double seconds) {
    // Rings on past the note's length so that notes join smoothly.
    Signal s(static_cast<std::size_t>(samplesFor(seconds + 0.35)));
    // Pairs of frequency ratio and amplitude. The amplitudes add up to 1.39, so the factor 0.7
    // below keeps the sum under 0.98 and within full scale.
    const double partials[][2] = {{1.0, 1.0}, {2.0, 0.28}, {3.0, 0.08}, {4.0, 0.03}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        for (const auto& [ratio, amp] : partials) {
            // Upper partials fade faster, so the tone softens as it rings.
            v += amp * std::exp(-t * 3.0 * ratio) * std::sin(kTwoPi * hz * ratio * t);
        }
        s[i] = static_cast<float>(v * 0.7);
    }
    shapeStrike(s, 0.012);
    return s;
}

Signal flute(double hz, double seconds) {
    Signal s(static_cast<std::size_t>(samplesFor(seconds + 0.06)));
    // Seeding from the pitch gives the same note the same breath on each run.
    Noise breath(0x5eed + static_cast<unsigned>(hz));
    Biquad breathBand = Biquad::bandPass(hz * 2.0, 2.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The vibrato is 0.4% deep at 5 Hz and grows from nothing over the first quarter second.
        const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t * 4.0);
        // Adding up the phase keeps the wave continuous while the vibrato changes its frequency.
        phase += kTwoPi * hz * vibrato / kSampleRate;
        const double tone =
            std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.06 * std::sin(3.0 * phase);
        s[i] = static_cast<float>(0.6 * tone + 0.08 * breathBand.process(breath.next()));
    }
    fadeEdges(s, 0.04, 0.08);
    return s;
}

Signal pluck(double hz, double seconds, unsigned seed) {
    // The delay line holds one period, in whole samples: A4 needs 22050 / 440 = 50.1 and gets 50.
    // The pitch is therefore slightly rounded, more noticeably for high notes.
    const auto period = static_cast<std::size_t>(std::lround(kSampleRate / hz));
    Noise noise(seed);
    Signal line(period);
    for (auto& v : line) v = noise.next();
    Signal s(static_cast<std::size_t>(samplesFor(seconds + 0.25)));
    std::size_t pos = 0;
    float previous = 0.0f;
    for (auto& out : s) {
        const float current = line[pos];
        // Averaging neighbours darkens the string; 0.996 sets how long it rings.
        line[pos] = 0.996f * 0.5f * (current + previous);
        previous = current;
        out = current;
        pos = (pos + 1) % period;
    }
    Biquad soften = Biquad::lowPass(hz * 6.0);
    soften.run(s);
    fadeEdges(s, 0.002, 0.08);
    return s;
}

Signal drumDum() {
    Signal s = glide(140.0, 70.0, 0.3);
    Noise noise(0xd0d);
    Signal skin = noise.take(0.3);
    Biquad::lowPass(400.0).run(skin);
    // Both buffers were made for 0.3 s, so one index fits both; change the two lengths together.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.9f * s[i] + 0.4f * skin[i];
    shapeStrike(s, 0.003);
    return s;
}

Signal drumTek() {
    Noise noise(0x7e4);
    Signal s = noise.take(0.09);
    Biquad::bandPass(3200.0, 1.5).run(s);
    Signal ring = glide(900.0, 850.0, 0.09);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.8f * s[i] + 0.25f * ring[i];
    shapeStrike(s, 0.001);
    return s;
}

}  // namespace soundgen
