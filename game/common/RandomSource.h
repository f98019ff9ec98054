#pragma once
// The games' random numbers: uniform in [0, 1), reseeded from the clock at every new game.
// Tests hand in their own seed source so that draws repeat.

#include <cstdint>
#include <functional>
#include <random>

namespace lexova {

class RandomSource {
  public:
    using SeedSource = std::function<std::uint32_t()>;

    explicit RandomSource(SeedSource seeds = clockSeed);

    void Randomize();  // a fresh seed from the seed source
    double Rnd();      // uniform in [0, 1)
    // Int(Rnd() * n): a whole number from 0 to n - 1.
    int below(int n);

    static std::uint32_t clockSeed();

  private:
    SeedSource seeds_;
    std::mt19937 generator_;
};

}  // namespace lexova
