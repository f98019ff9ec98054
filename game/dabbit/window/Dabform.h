#pragma once
// Dabform: the Dabbit game window. The game runs in its host (dabbit/hosting/DabbitHost.h) over
// the shell's game variables and record; the shared frame is the host's view (the panels,
// Play/Pause/Stop, the roster, the records and the sound), and this window adds the host's
// Dabbit panels (the seven letter-pair boxes, the message line and the row of twenty time boxes),
// the keys, and hands the host the stage's events.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "dabbit/hosting/DabbitHost.h"
#include "dabbit/window/DabbitKeys.h"
#include "frame/GameWindow.h"

class QCheckBox;
class QLineEdit;

namespace lexova {

class Dabform : public GameWindow, private dabbit::DabbitHost::Panels {
  public:
    explicit Dabform(StageSiteFactory site = makeLiveStageSite,
                     RandomSource::SeedSource seeds = RandomSource::clockSeed);
    ~Dabform() override;

    void Form_Load() override;
    void startgame(short again) override { host_.startgame(again); }
    void Kinemo1_Timer() override;
    void clickStage(QPoint stagePixel) override;
    std::string_view wordtext() const override;
    short wordcount() const override;
    short ticked(int k) const override;
    short wordoption() const override;
    short pausedCode() const override;
    short noGameCode() const override;
    // 1 to 7 a tile, then 1 to 4 or the arrow keys and Enter a rung (DabbitKeys.h).
    bool gameKey(int key) override;

    void diffopt_Click(int Index);

    // The time boxes tdone(0..19), left to right.
    std::vector<QLineEdit*> tdone;  // the time boxes, left to right
    static bool isRed(const QLineEdit* box);

    dabbit::DabbitGame& game() { return host_.game(); }
    DabbitKeys& keys() { return *keys_; }

  private:
    // HostView: the options panel's defaults.
    void showDefaults() override { setShellDefaults(); }
    // DabbitHost::Panels.
    void setLabel1(const std::string& caption) override;
    void setTimeBoxRed(int box, bool red) override;
    short pairTicked(int pair) const override;
    void tickPair(int pair, short value) override;

    RandomSource random_;
    dabbit::DabbitHost host_;
    std::unique_ptr<DabbitKeys> keys_;
};

}  // namespace lexova
