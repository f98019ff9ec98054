#pragma once
// Whole won games played from a fixed seed without a window, as a child who always makes the
// right choice as soon as the game waits for it would play them: every stage call, sound and
// click, tick by tick, as text, and at the end the game's record as its progress file stores it.
// The desktop build and the browser build print these traces from the same sources, and both are
// checked against one fixture, so the two can never drift.

#include <string>

namespace lexova::trace {

std::string trekkanTrace();
std::string dabbitTrace();

}  // namespace lexova::trace
