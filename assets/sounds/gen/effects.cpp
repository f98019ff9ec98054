#include "effects.h"

#include <cmath>
#include <numbers>

#include "instruments.h"

namespace soundgen {

namespace {

// A short burst of noise through a band-pass filter, struck and dying away.
Signal noiseHit(unsigned seed, double seconds, double hz, double q) {
    Noise noise(seed);
    Signal s = noise.take(seconds);
    Biquad::bandPass(hz, q).run(s);
    shapeStrike(s, 0.003);
    return s;
}

// A tone that falls in pitch as it dies: the body of a thud or a knock.
Signal thud(double fromHz, double toHz, double seconds) {
    Signal s = glide(fromHz, toHz, seconds);
    shapeStrike(s, 0.002);
    return s;
}

}  // namespace

Signal openingSting() {
    // The opening lasts 8 ticks (0.32 s) and ends with "trkblank", which cuts off whatever
    // still plays: the sting is over before then. A drum and three plucks up the desert scale
    // of the dance.
    constexpr double kLength = 0.28;
    Signal s;
    mixAt(s, drumDum(), 0.0, 0.6);
    const int notes[] = {62, 69, 74};  // D4 A4 D5
    for (int i = 0; i < 3; ++i)
        mixAt(s, pluck(noteHz(notes[i]), 0.08, 90u + static_cast<unsigned>(i)), 0.07 * i, 0.9);
    s.resize(static_cast<std::size_t>(samplesFor(kLength)));
    Biquad::highPass(40.0).run(s);  // a plucked string keeps the offset its noise starts with
    fadeEdges(s, 0.002, 0.08);
    return s;
}

Signal readyChime() {
    Signal s;
    mixAt(s, bell(noteHz(79), 0.15), 0.0, 0.7);   // G5
    mixAt(s, bell(noteHz(84), 0.25), 0.12, 0.8);  // C6
    return s;
}

Signal sandSteps() {
    Signal s;
    for (int step = 0; step < 2; ++step) {
        Signal crunch = noiseHit(11 + step, 0.11, step ? 650.0 : 750.0, 0.9);
        Biquad::lowPass(1800.0).run(crunch);
        mixAt(s, crunch, 0.28 * step);
        mixAt(s, thud(step ? 120.0 : 130.0, 80.0, 0.08), 0.28 * step, 0.5);
    }
    return s;
}

Signal heave() {
    Signal s = glide(196.0, 392.0, 0.32);
    Signal overtone = glide(392.0, 784.0, 0.32);
    mixAt(s, overtone, 0.0, 0.2);
    fadeEdges(s, 0.05, 0.12);
    return s;
}

Signal stoneKnock() {
    Signal s = thud(180.0, 110.0, 0.22);
    mixAt(s, noiseHit(21, 0.04, 1400.0, 1.2), 0.0, 0.9);
    Signal settle = thud(150.0, 100.0, 0.12);
    mixAt(s, settle, 0.09, 0.35);
    return s;
}

Signal ropeSqueak() {
    // Rope rubbing on wood: a high tone whose pitch judders, rich in overtones.
    Signal s(static_cast<std::size_t>(samplesFor(0.24)));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double judder = 1.0 + 0.07 * std::sin(2.0 * std::numbers::pi * 23.0 * t);
        phase += 2.0 * std::numbers::pi * (1400.0 + 1500.0 * t) * judder / kSampleRate;
        s[i] = static_cast<float>(std::sin(phase) + 0.35 * std::sin(2.0 * phase) +
                                  0.15 * std::sin(3.0 * phase));
    }
    fadeEdges(s, 0.03, 0.08);
    return s;
}

Signal uhOh() {
    Signal s;
    mixAt(s, flute(noteHz(76), 0.16), 0.0);  // E5
    mixAt(s, flute(noteHz(72), 0.34), 0.2);  // C5
    return s;
}

Signal tryAgain() {
    Signal s;
    mixAt(s, bell(noteHz(67), 0.18), 0.0);      // G4
    mixAt(s, bell(noteHz(62), 0.3), 0.2, 0.9);  // D4
    return s;
}

Signal floorStep(bool second) {
    Signal s = thud(second ? 105.0 : 120.0, 70.0, 0.11);
    Signal scuff = noiseHit(second ? 32 : 31, 0.06, second ? 450.0 : 520.0, 0.8);
    mixAt(s, scuff, 0.0, 0.7);
    return s;
}

Signal ladderStep(bool second) {
    const double hz = second ? 620.0 : 700.0;
    Signal s = bell(hz, 0.04);
    s.resize(static_cast<std::size_t>(samplesFor(0.13)));
    shapeStrike(s, 0.001);
    mixAt(s, noiseHit(second ? 42 : 41, 0.05, hz * 1.3, 4.0), 0.0, 0.8);
    return s;
}

Signal runningStep(bool second) {
    Signal s = noiseHit(second ? 52 : 51, 0.07, second ? 900.0 : 1050.0, 1.0);
    mixAt(s, thud(second ? 150.0 : 165.0, 100.0, 0.06), 0.0, 0.6);
    return s;
}

Signal jumpWhoosh() {
    Signal s = glide(220.0, 660.0, 0.3);
    fadeEdges(s, 0.02, 0.12);
    Noise noise(61);
    Signal air = noise.take(0.3);
    Biquad::bandPass(1200.0, 0.8).run(air);
    fadeEdges(air, 0.1, 0.15);
    mixAt(s, air, 0.0, 0.8);
    return s;
}

Signal splash() {
    Noise noise(71);
    Signal s = noise.take(0.9);
    Biquad::lowPass(3500.0).run(s);
    Biquad::highPass(250.0).run(s);
    shapeStrike(s, 0.01);
    // Bubbles rising after the splash.
    const double bubbles[][2] = {{0.25, 420.0}, {0.38, 560.0}, {0.47, 480.0}, {0.6, 650.0}};
    for (const auto& [at, hz] : bubbles) {
        Signal bubble = glide(hz, hz * 2.2, 0.05);
        fadeEdges(bubble, 0.005, 0.02);
        mixAt(s, bubble, at, 0.35);
    }
    return s;
}

Signal swimStrokes() {
    Signal s;
    for (int stroke = 0; stroke < 3; ++stroke) {
        Noise noise(81 + stroke);
        Signal swish = noise.take(0.38);
        Biquad::bandPass(stroke == 1 ? 700.0 : 800.0, 1.2).run(swish);
        fadeEdges(swish, 0.15, 0.22);
        mixAt(s, swish, 0.45 * stroke);
    }
    return s;
}

}  // namespace soundgen
