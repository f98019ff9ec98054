#pragma once
// Dabform: the Dabbit game window. The shared frame gives the panels, Play/Pause/Stop, the
// roster, the records and the sound; this window adds the seven letter-pair boxes, the message
// line's use and the row of twenty time boxes, and hands the stage's events to the game.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "dabbit/game/DabbitGame.h"
#include "dabbit/window/DabbitKeys.h"
#include "frame/GameWindow.h"

class QCheckBox;
class QLineEdit;

namespace lexova {

class Dabform : public GameWindow {
  public:
    explicit Dabform(StageSiteFactory site = makeLiveStageSite,
                     RandomSource::SeedSource seeds = RandomSource::clockSeed);
    ~Dabform() override;

    void Form_Load() override;
    void startgame(short again) override;
    void setvars() override;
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

    dabbit::DabbitGame& game() { return *game_; }
    DabbitKeys& keys() { return *keys_; }

  private:
    class FrameLink;
    void paintTimeBox(int box, bool red);

    std::unique_ptr<FrameLink> link_;
    RandomSource random_;
    std::unique_ptr<dabbit::DabbitGame> game_;
    std::unique_ptr<DabbitKeys> keys_;
};

}  // namespace lexova
