#pragma once
// A window stand-in for the game's tests: it keeps the frame's variables, the time boxes, the
// letter-pair boxes and the record's word slots in plain fields, plays sounds through the
// recording stage as the shell's noise does, and counts the ends of games.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dabbit/game/DabbitGame.h"
#include "testing/RecordingStage.h"

namespace lexova::dabbit {
// Failed checks show a state by its code.
inline std::ostream& operator<<(std::ostream& os, State s) { return os << code(s); }
}  // namespace lexova::dabbit

namespace lexova::dabbit::testing {

using enum State;

inline constexpr const char* programDir = "/P";
// The double-click interval of the fake frame (the one most systems have).
inline constexpr int kDoubleClickMillis = 500;

class FakeDabbitFrame : public DabbitFrame {
  public:
    explicit FakeDabbitFrame(KinemoStage& stage) : stage_(stage) {}

    // The frame's own variables, as the shell keeps them.
    short storedState = 0, storedRunning = 0, storedSkill = 0, soundon = 1;
    double seconds = 0;  // the clock the choice log reads
    ChoiceLog log{[this] { return seconds; }};
    bool storedClockon = false;
    std::string label1 = "Label1";
    std::array<bool, timeBoxes> red{};
    std::array<short, pairCount> diffopt{};
    std::array<std::string, 4> recordWords;
    std::vector<short> ends;
    // The lengths of sounds in milliseconds, for the sound guard; a sound not named lasts 0.
    std::map<std::string, int> soundLengths;

    int redCount() const;
    // The shell's own writes of gamestate (Pause, Play after a pause).
    void shellSets(State s) { storedState = code(s); }

    State gamestate() const override { return stateOf(storedState); }
    void setgamestate(State s) override { storedState = code(s); }
    short running() const override { return storedRunning; }
    void setrunning(short value) override { storedRunning = value; }
    short skill() const override { return storedSkill; }
    bool clockon() const override { return storedClockon; }
    void setclockon(bool on) override { storedClockon = on; }
    ChoiceLog& choicelog() override { return log; }
    void endofgame(short reas) override;
    void noise(const std::string& name) override;
    std::optional<int> soundMillis(const std::string& name) const override;
    int doubleClickMillis() const override { return kDoubleClickMillis; }
    void setLabel1(const std::string& caption) override { label1 = caption; }
    void setTimeBoxRed(int box, bool isRed) override { red.at(box) = isRed; }
    short diffoptValue(int pair) const override { return diffopt.at(pair); }
    void setDiffoptValue(int pair, short value) override { diffopt.at(pair) = value; }
    void setRecordWord(int slot, const std::string& word) override { recordWords.at(slot) = word; }
    std::string recordWord(int slot) const override { return recordWords.at(slot); }

  private:
    KinemoStage& stage_;
};

// A loaded Dabbit game on a recording stage, with seeds that repeat.
struct LoadedGame {
    explicit LoadedGame(std::uint32_t seed = 1);

    lexova::testing::RecordingStage stage;
    FakeDabbitFrame host{stage};
    std::uint32_t nextSeed;
    RandomSource random{[this] { return nextSeed++; }};
    DabbitGame game{stage, host, random};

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
