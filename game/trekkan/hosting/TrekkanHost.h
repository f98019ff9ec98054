#pragma once
// Trekkan hosted: the word model and the game on a stage, tied to the shell's game variables
// (PlayControl) and the game record, with the window's load, its keys and its word option. The
// desktop's window (Trkform), the browser's session and the tests all run the game through it;
// each supplies only its stage and its HostView (sounds and panels).

#include <array>
#include <string>
#include <string_view>

#include "common/RandomSource.h"
#include "play/HostView.h"
#include "play/PlayControl.h"
#include "play/ShellFrame.h"
#include "trekkan/game/TrekkanFrame.h"
#include "trekkan/game/TrekkanGame.h"
#include "trekkan/words/TrekkanWords.h"

namespace lexova::trekkan {

class TrekkanHost final : private ShellFrame<TrekkanFrame, State> {
  public:
    TrekkanHost(KinemoStage& stage, PlayControl& play, GameRecord& gamerec, HostView& view,
                RandomSource& random);

    // The window's load from the program directory, after the front end's opening tune: sound
    // on, the panels hidden until the opening ends, the scene, the no-game state with the
    // options' defaults, then the opening.
    void load(const std::string& programDir);
    // One tick of the stage's timer.
    void tick() { game_.Kinemo1_Timer(); }
    // A left-button press on the stage at stage pixel (x, y).
    void clickStage(int x, int y);
    // T, C, S, W or 1 to 4 (a character code): a press in the middle of that block. False for
    // any other key.
    bool pressKey(int key);
    // The middle of block j (0..3) on its camel, in stage pixels; {-1, -1} for no block.
    StagePoint blockMiddle(int j) const;

    // The word option: the easy (0) or hard (1) endings.
    void chooseEndingLevel(short level) { words_.diffopt_Click(level); }
    short endingLevel() const { return words_.endinglevel; }
    // The word list the report counts against.
    std::string_view wordtext() const { return words_.wordtext; }
    short wordcount() const { return words_.wordcount; }

    // The game's hooks of PlayControl::Window.
    void startgame(short again) { game_.startgame(again); }
    void newgame() { game_.newgame(); }
    void startboy() { game_.startboy(); }
    static short pausedCode() { return code(State::kPaused); }
    static short noGameCode() { return code(State::kIdle); }

    TrekkanGame& game() { return game_; }
    const TrekkanGame& game() const { return game_; }
    TrekkanWords& words() { return words_; }
    const TrekkanWords& words() const { return words_; }

  private:
    // The rest of TrekkanFrame (ShellFrame answers the shell's variables and the sounds).
    void playtune(short t) override { view_.playtune(t); }
    void showpanels() override { view_.showPanels(true); }
    void storeword(short slot, const std::string& word) override { gamerec_.setWord(slot, word); }

    TrekkanWords words_;
    TrekkanGame game_;
};

}  // namespace lexova::trekkan
