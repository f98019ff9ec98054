#pragma once
// What the Dabbit game needs from the window that shows it: the frame's variables it reads and
// sets, and the few widgets and shell procedures it drives. The game itself knows no widget.

#include <string>

namespace lexova::dabbit {

// The shared game-window frame's own variables, bound by reference.
struct FrameVars {
    short& gamestate;
    short& running;
    short& skill;
    bool& clockon;
    short& errcount;  // recorded with the game; Dabbit never raises it
};

class DabbitHost {
  public:
    virtual ~DabbitHost() = default;

    virtual void endofgame(short reas) = 0;
    // Plays a sound of the game's sound folder when sound is on (the shell's noise).
    virtual void noise(const std::string& name) = 0;
    virtual void setLabel1(const std::string& caption) = 0;
    // tdone(box): red for time used, white for time left.
    virtual void setTimeBoxRed(int box, bool red) = 0;
    // The letter-pair check boxes diffopt(0..6): 1 ticked, 0 not.
    virtual short diffoptValue(int pair) const = 0;
    virtual void setDiffoptValue(int pair, short value) = 0;
    // Word slots 0..3 of the current game record (5 characters each); read back trimmed.
    virtual void setRecordWord(int slot, const std::string& word) = 0;
    virtual std::string recordWord(int slot) const = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
};

}  // namespace lexova::dabbit
