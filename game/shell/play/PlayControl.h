#pragma once
// Play, Pause and Stop, and the end of a game: the steps a game window takes around its game,
// and the shell's game variables they change (gamestate, running, skill, sound, the clock, the
// error count, the game record). Standard library only: the desktop's game window and the
// browser's game session both run their play bar through it, and answer its Window questions
// with their own controls.

#include <optional>
#include <string>

#include "play/ChoiceLog.h"
#include "records/GameDetail.h"
#include "records/GameRecord.h"

namespace lexova {

// What differs between the games around Play, Pause and Stop.
struct PlayRules {
    // Play: the stage's frame rate it sets (none: the game sets its own in startgame), the
    // `again` it passes to startgame, and whether it then deals a new round with newgame() and
    // startboy().
    std::optional<short> playFps;
    short playAgain = 0;
    bool playDealsRound = false;
    // Pause and Stop cut off the game's sound by playing `silence`; Pause stops the game clock
    // (clockon) and Play after a pause starts it again.
    bool pauseCutsSound = false;
    bool pauseStopsClock = false;
};

class PlayControl {
  public:
    enum Button { Play = 0, Pause = 1, Stop = 2 };

    // The game window around the steps: its game's hooks and its controls.
    class Window {
      public:
        virtual ~Window() = default;
        virtual short pausedCode() const = 0;
        virtual short noGameCode() const = 0;
        virtual void startgame(short again) = 0;
        virtual void newgame() {}
        virtual void startboy() {}
        virtual short wordoption() const { return 0; }
        // Dabbit's letter-pair flags, copied into the record at the end of a game.
        virtual short ticked(int /*k*/) const { return 0; }
        // Before a game starts: an unfinished edit of the roster ends, and the chosen player
        // becomes the one the game is saved for.
        virtual void takePlayer() = 0;
        virtual void showOptions(bool shown) = 0;
        virtual void showPressed(Button button) = 0;
        virtual void setFps(short fps) = 0;
        virtual void playSilence() = 0;
        virtual double now() const = 0;
        // The game has ended (the state is already the no-game state, the record and its
        // detail complete but for the detail's place in the file): save them.
        virtual void finishGame() = 0;
    };

    PlayControl(PlayRules rules, Window& window, GameRecord& gamerec)
        : rules_(rules), window_(window), gamerec_(gamerec) {}
    PlayControl(const PlayControl&) = delete;
    PlayControl& operator=(const PlayControl&) = delete;

    // A press on Play, Pause or Stop.
    void press(Button button);
    // A game won (0) or lost (1) (the game calls it) or stopped (Stop calls it with 2).
    void endofgame(short reas);
    // The ended game's detail, for the detail file beside the progress file.
    const records::GameDetail& gamedetail() const { return gamedetail_; }
    // The defaults of a window's load: sound on, the first skill level, no game.
    void setDefaults();

    short gamestate = 0;   // the game's state code
    short savedstate = 0;  // gamestate before Pause
    short running = 0;     // 1 while a game is in play
    short skill = 0;       // 0 (easy) .. 4 (hard): the time allowed
    short soundon = 1;
    bool clockon = false;  // Dabbit's game clock runs
    // The game's choices and its errors (the refused ones), recorded at the end. The clock is
    // the window's, in seconds.
    ChoiceLog choicelog{[this] { return window_.now() * kSecondsPerDay; }};

  private:
    static constexpr double kSecondsPerDay = 86400;

    PlayRules rules_;
    Window& window_;
    GameRecord& gamerec_;
    records::GameDetail gamedetail_;
};

}  // namespace lexova
