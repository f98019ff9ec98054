/*
 * Holds the building blocks for making sound: sources (noise and gliding sines), second-order
 * filters, envelopes and a mixer. They work on plain sample buffers, mostly in place, with times
 * in seconds converted to sample counts by one shared rounding rule. Noise generators and filters
 * carry state from sample to sample, so the order of calls on one object affects the result.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// Rounds to the nearest sample: 0.003 s is 66.15 and gives 66.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Sums without clipping, so the result may leave [-1, 1]. The start time must not be negative,
// because it is converted to an unsigned index.
void mixAt(Signal& into, const Signal& part, double atSeconds, double gain) {
    const auto start = static_cast<std::size_t>(samplesFor(atSeconds));
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += static_cast<float>(part[i] * gain);
}

Signal quiet(double seconds) { return Signal(static_cast<std::size_t>(samplesFor(seconds)), 0.0f); }

void shapeStrike(Signal& s, double attackSeconds) {
    // At least one sample, so that the division below is never by zero.
    const double attack = std::max(1, samplesFor(attackSeconds));
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i);
        const double rise = std::min(1.0, t / attack);
        // The decay is stretched over the whole buffer, so resizing it before this call changes
        // how fast the sound dies.
        const double fall = std::exp(-6.9 * t / n);  // -60 dB at the end
        s[i] = static_cast<float>(s[i] * rise * fall);
    }
}

// The first and last samples become zero when the fades have a length. Where the fades overlap in
// a short sound, the smaller gain applies. A fade of zero samples is skipped, so nothing is
// divided by zero.
void fadeEdges(Signal& s, double inSeconds, double outSeconds) {
    const auto in = static_cast<std::size_t>(samplesFor(inSeconds));
    const auto out = static_cast<std::size_t>(samplesFor(outSeconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double g = 1.0;
        if (i < in) g = static_cast<double>(i) / static_cast<double>(in);
        const std::size_t left = s.size() - 1 - i;
        if (left < out) g = std::min(g, static_cast<double>(left) / static_cast<double>(out));
        s[i] = static_cast<float>(s[i] * g);
    }
}

// The state must never be zero, since shifts and XORs would keep it there; the constructor
// replaces a zero seed by 1.
float Noise::next() {
    // xorshift32: small, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0 to 2, and subtracting 1 centres it on zero.
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

Signal Noise::take(double seconds) {
    Signal s(static_cast<std::size_t>(samplesFor(seconds)));
    for (auto& v : s) v = next();
    return s;
}

// Dividing by a0 once here saves process from doing it for each sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {
struct Angles {
    double cosw, alpha;
};
// The frequency must lie between 0 and half the sample rate, 11025 Hz; beyond that the sine, and
// with it alpha, is no longer positive.
Angles angles(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::lowPass(double hz, double q) {
    const auto [c, a] = angles(hz, q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

// The three input weights add up to zero, so a constant offset dies out.
Biquad Biquad::highPass(double hz, double q) {
    const auto [c, a] = angles(hz, q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

// The gain is 1 at the centre frequency, and a larger q narrows the band.
Biquad Biquad::bandPass(double hz, double q) {
    const auto [c, a] = angles(hz, q);
    return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be moved first, or both slots would end up holding the newest one.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// The history is kept afterwards, so use a new filter for an unrelated sound.
void Biquad::run(Signal& s) {
    for (auto& v : s) v = process(v);
}

Signal glide(double fromHz, double toHz, double seconds) {
    Signal s(static_cast<std::size_t>(samplesFor(seconds)));
    double phase = 0.0;
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Equal times give equal musical intervals: from 140 to 70 Hz the midpoint is about 99,
        // not 105. Both frequencies must be above zero.
        const double hz = fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n);
        phase += 2.0 * std::numbers::pi * hz / kSampleRate;
        s[i] = static_cast<float>(std::sin(phase));
    }
    return s;
}

}  // namespace soundgen
