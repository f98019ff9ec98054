#pragma once
// Trkform: the Trekkan game window. It ties the word model and the game's state machine to the
// shell's window frame: the frame owns Kinemo1, the panels, the roster and the records; the game
// reaches them through a TrekkanFrame that forwards to this window.

#include <memory>
#include <optional>
#include <string_view>

#include "common/RandomSource.h"
#include "frame/GameWindow.h"
#include "game/TrekkanGame.h"
#include "words/TrekkanWords.h"

namespace lexova {

class Trkform : public GameWindow {
  public:
    explicit Trkform(StageSiteFactory site = makeLiveStageSite);

    void Form_Load() override;
    void startgame(short again) override;
    void newgame() override;
    void startboy() override;
    void setvars() override;
    void Kinemo1_Timer() override;
    void clickStage(QPoint stagePixel) override;
    std::string_view wordtext() const override;
    short wordcount() const override;
    short wordoption() const override;
    short pausedCode() const override;
    short noGameCode() const override;
    // T, C, S, W or 1 to 4: the block "th", "ch", "sh" or "wh", as a click on it.
    bool gameKey(int key) override;

    void diffopt_Click(int Index);

    trekkan::TrekkanWords& words() { return words_; }
    trekkan::TrekkanGame& game() { return game_; }

  private:
    class FrameLink : public trekkan::TrekkanFrame {
      public:
        explicit FrameLink(Trkform& w) : w_(w) {}
        trekkan::State gamestate() const override { return trekkan::stateOf(w_.gamestate()); }
        void setgamestate(trekkan::State s) override { w_.setgamestate(trekkan::code(s)); }
        short running() const override { return w_.running(); }
        void setrunning(short value) override { w_.setrunning(value); }
        short skill() const override { return w_.skill(); }
        ChoiceLog& choicelog() override { return w_.choicelog(); }
        void noise(const std::string& n) override;
        std::optional<int> soundMillis(const std::string& n) const override {
            return w_.soundMillis(n);
        }
        int doubleClickMillis() const override { return GameWindow::doubleClickMillis(); }
        void playtune(short t) override { w_.playtune(t); }
        void showpanels() override;
        void storeword(short slot, const std::string& word) override;
        void endofgame(short reas) override { w_.endofgame(reas); }

      private:
        Trkform& w_;
    };

    RandomSource random_;  // seeded from the clock once, when the window opens
    trekkan::TrekkanWords words_;
    FrameLink link_;
    trekkan::TrekkanGame game_;
};

// The menu's factory of the Trekkan window (registered in main.cpp).
std::unique_ptr<GameWindow> makeTrkform();

}  // namespace lexova
