#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;

// Mono samples in [-1, 1] at kSampleRate.
using Signal = std::vector<float>;

int samplesFor(double seconds);

// Adds `part` into `into` starting at `atSeconds`, growing `into` as needed.
void mixAt(Signal& into, const Signal& part, double atSeconds, double gain = 1.0);

// Silence of the given length.
Signal quiet(double seconds);

// Linear attack, then exponential decay to -60 dB at the end.
void shapeStrike(Signal& s, double attackSeconds);

// Linear fade-in and fade-out, so that nothing starts or stops with a click.
void fadeEdges(Signal& s, double inSeconds, double outSeconds);

// White noise from a fixed seed: the same seed always gives the same samples.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();
    Signal take(double seconds);

  private:
    std::uint32_t state_;
};

// Second-order filter section (the usual audio-cookbook designs).
class Biquad {
  public:
    static Biquad lowPass(double hz, double q = 0.707);
    static Biquad highPass(double hz, double q = 0.707);
    static Biquad bandPass(double hz, double q);
    float process(float x);
    void run(Signal& s);

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A sine whose frequency glides from `fromHz` to `toHz` (exponentially).
Signal glide(double fromHz, double toHz, double seconds);

}  // namespace soundgen
