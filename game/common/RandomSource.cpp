#include "common/RandomSource.h"

#include <chrono>
#include <cmath>

namespace lexova {

RandomSource::RandomSource(SeedSource seeds) : seeds_(std::move(seeds)), generator_(seeds_()) {}

void RandomSource::Randomize() { generator_.seed(seeds_()); }

// Dividing the 32-bit draw by 2^32 can never give 1, unlike some real distributions.
double RandomSource::Rnd() { return static_cast<double>(generator_()) / 4294967296.0; }

int RandomSource::below(int n) { return static_cast<int>(std::floor(Rnd() * n)); }

std::uint32_t RandomSource::clockSeed() {
    return static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace lexova
