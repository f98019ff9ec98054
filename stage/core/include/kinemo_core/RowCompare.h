#pragma once
// Where two rows of bytes differ: the first and the last differing byte, found eight bytes at a
// time. The window's record of what it shows uses them to box a tick's changed pixels.

#include <cstdint>

namespace kinemo {

// The first index below `end` at which a and b differ, or `end` when none does.
int FirstDifference(const std::uint8_t* a, const std::uint8_t* b, int end);

// The last index in [begin, end) at which a and b differ, or begin - 1 when none does.
int LastDifference(const std::uint8_t* a, const std::uint8_t* b, int begin, int end);

}  // namespace kinemo
