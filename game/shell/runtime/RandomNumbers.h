#pragma once
// Uniform random numbers in [0, 1) from one clock-seeded generator.

namespace lexova::rt {

void Randomize();         // seed from the clock
double Rnd();             // uniform in [0, 1)
long long Int(double x);  // whole part, rounded down

}  // namespace lexova::rt
