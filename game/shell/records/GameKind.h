#pragma once
// The game whose records and report a window or a page keeps.

namespace lexova {

enum class GameKind { Trekkan, Dabbit };

}  // namespace lexova
