#pragma once
// What the Dabbit game asks of the window that hosts it: the state shared with the window frame
// (gamestate, running, skill, the clock, the choices and errors), the game's sounds and message
// line, the twenty time boxes, the seven letter-pair boxes, the game record's words and the end of
// a game. The window implements it over the shell's frame; the game's tests implement it plainly.

#include <optional>
#include <string>

#include "dabbit/game/DabbitStates.h"
#include "play/ChoiceLog.h"

namespace lexova::dabbit {

class DabbitFrame {
  public:
    virtual ~DabbitFrame() = default;

    virtual State gamestate() const = 0;
    virtual void setgamestate(State s) = 0;
    virtual short running() const = 0;
    virtual void setrunning(short value) = 0;
    virtual short skill() const = 0;
    // The game clock that checktime advances: on while a game is played.
    virtual bool clockon() const = 0;
    virtual void setclockon(bool on) = 0;
    // The question's words and the child's choices; the refused ones are the game's errors.
    virtual ChoiceLog& choicelog() = 0;

    virtual void endofgame(short reas) = 0;
    // Plays the named sound of the game's sound folder when sound is on.
    virtual void noise(const std::string& name) = 0;
    // How long the named sound lasts, in milliseconds; nothing while that is not known yet.
    virtual std::optional<int> soundMillis(const std::string& name) const = 0;
    // The system's double-click interval, in milliseconds.
    virtual int doubleClickMillis() const = 0;
    // The message line Label1.
    virtual void setLabel1(const std::string& caption) = 0;
    // tdone(box): red for time used, white for time left.
    virtual void setTimeBoxRed(int box, bool red) = 0;
    // The letter-pair check boxes diffopt(0..6): 1 ticked, 0 not.
    virtual short diffoptValue(int pair) const = 0;
    virtual void setDiffoptValue(int pair, short value) = 0;
    // Word slots 0..3 of the current game record (5 characters each); read back trimmed.
    virtual void setRecordWord(int slot, const std::string& word) = 0;
    virtual std::string recordWord(int slot) const = 0;
};

}  // namespace lexova::dabbit
