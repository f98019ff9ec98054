#pragma once
// A window stand-in for the game's tests: it keeps the frame's variables, the time boxes, the
// letter-pair boxes and the record's word slots in plain fields, plays sounds through the
// recording stage as the shell's noise does, and counts the ends of games.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dabbit/game/DabbitGame.h"
#include "testing/RecordingStage.h"

namespace lexova::dabbit::testing {

inline constexpr const char* programDir = "/P";

class FakeDabbitHost : public DabbitHost {
  public:
    explicit FakeDabbitHost(KinemoStage& stage) : stage_(stage) {}

    short gamestate = 0, running = 0, skill = 0, soundon = 1, errcount = 0;
    bool clockon = false;
    std::string label1 = "Label1";
    std::array<bool, timeBoxes> red{};
    std::array<short, pairCount> diffopt{};
    std::array<std::string, 4> recordWords;
    std::vector<short> ends;

    FrameVars frameVars() { return {gamestate, running, skill, clockon, errcount}; }
    int redCount() const;

    void endofgame(short reas) override;
    void noise(const std::string& name) override;
    void setLabel1(const std::string& caption) override { label1 = caption; }
    void setTimeBoxRed(int box, bool isRed) override { red.at(box) = isRed; }
    short diffoptValue(int pair) const override { return diffopt.at(pair); }
    void setDiffoptValue(int pair, short value) override { diffopt.at(pair) = value; }
    void setRecordWord(int slot, const std::string& word) override { recordWords.at(slot) = word; }
    std::string recordWord(int slot) const override { return recordWords.at(slot); }
    double twipsPerPixelX() const override { return 15.0; }
    double twipsPerPixelY() const override { return 15.0; }

  private:
    KinemoStage& stage_;
};

// A loaded Dabbit game on a recording stage, with seeds that repeat.
struct LoadedGame {
    explicit LoadedGame(std::uint32_t seed = 1);

    lexova::testing::RecordingStage stage;
    FakeDabbitHost host{stage};
    std::uint32_t nextSeed;
    RandomSource random{[this] { return nextSeed++; }};
    DabbitGame game{stage, host, host.frameVars(), random};

    // Ticks the pairs (and only those) and plays: Play's start of a game.
    void play(const std::vector<int>& pairs);
    void tick(int n = 1);
    // A click at the centre of a tile slot or of a rung, in twips.
    void clickTile(int slot);
    void clickRung(int r);
    // The tile slot showing a pair that the open rungs accept / refuse; -1 if none.
    int acceptedSlot() const;
    int refusedSlot() const;
    // A rung that takes the carried tile.
    int acceptingRung() const;
};

}  // namespace lexova::dabbit::testing
