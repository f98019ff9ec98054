#pragma once
// Trkform: the Trekkan game window. The game runs in its host (hosting/TrekkanHost.h) over the
// shell's game variables and record; the window is the host's view (the shell's frame: Kinemo1,
// the panels, the roster and the records) with the word option's two buttons, and hands the
// host the stage's events.

#include <memory>
#include <string_view>

#include "common/RandomSource.h"
#include "frame/GameWindow.h"
#include "trekkan/hosting/TrekkanHost.h"

namespace lexova {

class Trkform : public GameWindow {
  public:
    explicit Trkform(StageSiteFactory site = makeLiveStageSite);

    void Form_Load() override;
    void startgame(short again) override { host_.startgame(again); }
    void newgame() override { host_.newgame(); }
    void startboy() override { host_.startboy(); }
    void Kinemo1_Timer() override { host_.tick(); }
    void clickStage(QPoint stagePixel) override;
    std::string_view wordtext() const override { return host_.wordtext(); }
    short wordcount() const override { return host_.wordcount(); }
    short wordoption() const override { return host_.endingLevel(); }
    short pausedCode() const override { return trekkan::TrekkanHost::pausedCode(); }
    short noGameCode() const override { return trekkan::TrekkanHost::noGameCode(); }
    // T, C, S, W or 1 to 4: the block "th", "ch", "sh" or "wh", as a click on it (Qt's codes of
    // letters and digits are their characters' codes).
    bool gameKey(int key) override { return host_.pressKey(key); }

    void diffopt_Click(int Index) { host_.chooseEndingLevel(static_cast<short>(Index)); }

    trekkan::TrekkanWords& words() { return host_.words(); }
    trekkan::TrekkanGame& game() { return host_.game(); }

  private:
    // HostView: the options panel's defaults, the first word option among them.
    void showDefaults() override;

    RandomSource random_;  // seeded from the clock once, when the window opens
    trekkan::TrekkanHost host_;
};

// The menu's factory of the Trekkan window (registered in main.cpp).
std::unique_ptr<GameWindow> makeTrkform();

}  // namespace lexova
