#pragma once
// What the Trekkan game asks of the window that hosts it: the state shared with the window
// frame (gamestate, running, skill), the game's sounds, the panels, the game record and the end
// of a game. The window implements it over the shell's frame; tick tests implement it plainly.

#include <optional>
#include <string>

#include "trekkan/game/TrekkanStates.h"
#include "play/ChoiceLog.h"

namespace lexova::trekkan {

class TrekkanFrame {
  public:
    virtual ~TrekkanFrame() = default;

    virtual State gamestate() const = 0;
    virtual void setgamestate(State s) = 0;
    virtual short running() const = 0;
    virtual void setrunning(short value) = 0;
    virtual short skill() const = 0;
    // The question's words and the child's choices; the refused ones are the game's errors.
    virtual ChoiceLog& choicelog() = 0;

    // Plays the named sound of the game's sound folder when sound is on.
    virtual void noise(const std::string& n) = 0;
    // How long the named sound lasts, in milliseconds; nothing while that is not known yet.
    virtual std::optional<int> soundMillis(const std::string& n) const = 0;
    // The system's double-click interval, in milliseconds.
    virtual int doubleClickMillis() const = 0;
    // 1 plays the victory tune, any other value the opening tune.
    virtual void playtune(short t) = 0;
    // Shows the options panel Frame5 and the play bar Frame6.
    virtual void showpanels() = 0;
    // Writes a word made into word field `slot` of the current game record.
    virtual void storeword(short slot, const std::string& word) = 0;
    virtual void endofgame(short reas) = 0;
};

}  // namespace lexova::trekkan
