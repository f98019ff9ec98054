#pragma once
// Dabbit hosted: the game on a stage, tied to the shell's game variables (PlayControl) and the
// game record, with the window's load and its letter-pair boxes. The desktop's window (Dabform),
// the browser's session and the tests all run the game through it; each supplies only its stage,
// its HostView (sounds and panels) and Dabbit's own panel parts (the message line, the time boxes
// and the letter-pair boxes).

#include <string>
#include <string_view>

#include "common/RandomSource.h"
#include "dabbit/game/DabbitFrame.h"
#include "dabbit/game/DabbitGame.h"
#include "play/HostView.h"
#include "play/PlayControl.h"
#include "play/ShellFrame.h"

namespace lexova::dabbit {

class DabbitHost final : private ShellFrame<DabbitFrame, State> {
  public:
    // What a front end shows of Dabbit beyond the shell's panels.
    class Panels {
      public:
        virtual ~Panels() = default;
        // The message line Label1.
        virtual void setLabel1(const std::string& caption) = 0;
        // tdone(box): red for time used, white for time left.
        virtual void setTimeBoxRed(int box, bool red) = 0;
        // The letter-pair check boxes diffopt(0..6): 1 ticked, 0 not.
        virtual short pairTicked(int pair) const = 0;
        virtual void tickPair(int pair, short value) = 0;
    };

    DabbitHost(KinemoStage& stage, PlayControl& play, GameRecord& gamerec, HostView& view,
               Panels& panels, RandomSource& random);

    // The window's load from the program directory: the scene, the panels, the options'
    // defaults (the first four letter pairs ticked), the word list and the no-game state.
    void load(const std::string& programDir);
    // One tick of the stage's timer.
    void tick() { game_.Kinemo1_Timer(); }
    // A left-button press on the stage at stage pixel (x, y).
    void clickStage(int x, int y);
    // A click on letter pair `pair`'s check box, which the view shows ticked or not by now; the
    // game may put it back.
    void clickPair(int pair) { game_.diffopt_Click(pair); }

    // The word list the report counts against.
    std::string_view wordtext() const { return game_.words.wordtext; }
    short wordcount() const { return game_.words.wordcount; }
    short letterPairOption() const { return game_.letterpairoption; }
    // The letter pairs' flags the record keeps at the end of a game.
    short ticked(int pair) const { return game_.ticked[static_cast<size_t>(pair)]; }

    // The game's hooks of PlayControl::Window.
    void startgame(short again) { game_.startgame(again); }
    static short pausedCode() { return code(State::kPaused); }
    static short noGameCode() { return code(State::kNoGame); }

    DabbitGame& game() { return game_; }
    const DabbitGame& game() const { return game_; }

  private:
    // The rest of DabbitFrame (ShellFrame answers the shell's variables and the sounds): the
    // clock, the panels and the record's words.
    bool clockon() const override { return play_.clockon; }
    void setclockon(bool on) override { play_.clockon = on; }
    void setLabel1(const std::string& caption) override { panels_.setLabel1(caption); }
    void setTimeBoxRed(int box, bool red) override { panels_.setTimeBoxRed(box, red); }
    short diffoptValue(int pair) const override { return panels_.pairTicked(pair); }
    void setDiffoptValue(int pair, short value) override { panels_.tickPair(pair, value); }
    void setRecordWord(int slot, const std::string& word) override { gamerec_.setWord(slot, word); }
    std::string recordWord(int slot) const override { return gamerec_.word(slot); }

    Panels& panels_;
    DabbitGame game_;
};

}  // namespace lexova::dabbit
