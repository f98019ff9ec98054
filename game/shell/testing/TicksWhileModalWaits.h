#pragma once
// The stage's timer goes on firing while a message box waits. While one of these lives, every
// modal window that opens is answered by recording the game window's state, firing ticks at the
// window as the timer would, recording the stage calls they made, and closing the modal window.
//
//   lexova::testing::TicksWhileModalWaits waiting(w, *stage, 1000);
//   ... end a game whose save fails ...
//   EXPECT_EQ(waiting.seen.stageCalls, 0u);

#include <QString>
#include <cstddef>

namespace lexova {
class GameWindow;
}

namespace lexova::testing {

class RecordingStage;

struct StateWhileModalWaits {
    int modals = 0;  // how many modal windows opened
    QString text;    // the last message box's text
    short running = -1;
    short gamestate = 0;
    short fps = 0;
    bool optionsShown = false;
    bool stopPressed = false;
    std::size_t stageCalls = 0;  // made by the ticks fired while it waited
};

class TicksWhileModalWaits {
  public:
    TicksWhileModalWaits(GameWindow& window, RecordingStage& stage, int ticks);
    ~TicksWhileModalWaits();
    TicksWhileModalWaits(const TicksWhileModalWaits&) = delete;
    TicksWhileModalWaits& operator=(const TicksWhileModalWaits&) = delete;

    StateWhileModalWaits seen;
};

}  // namespace lexova::testing
