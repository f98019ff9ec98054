#pragma once
// The Trekkan tick tests' fixture: a loaded Trekkan game (LoadedTrekkan.h) in a test.

#include <gtest/gtest.h>

#include <ostream>

#include "LoadedTrekkan.h"

namespace lexova::trekkan {
// Failures show a state by its stored code.
inline void PrintTo(State s, std::ostream* os) { *os << code(s); }
}  // namespace lexova::trekkan

namespace lexova::trekkan::testing {

class TrekkanTest : public ::testing::Test, public LoadedTrekkan {};

}  // namespace lexova::trekkan::testing
