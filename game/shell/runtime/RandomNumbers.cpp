/*
 * Draws from one generator shared by all callers, seeded from the clock on first use and again by
 * Randomize.
 */
#include "runtime/RandomNumbers.h"

#include <chrono>
#include <cmath>
#include <random>

namespace lexova::rt {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return engine;
}
}  // namespace

void Randomize() {
    generator().seed(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

// Rounds down: -2.5 gives -3, where the cast alone would give -2.
long long Int(double x) { return static_cast<long long>(std::floor(x)); }

}  // namespace lexova::rt
