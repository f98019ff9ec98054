#pragma once
// A Dabbit game without a window for the game's tests, in the game's host as the windows run it:
// the shell's game variables in a PlayControl, the record, sounds through the recording stage as
// the shell's noise plays them, the message line, the time boxes and the letter-pair boxes in
// plain fields, and how each game ended.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dabbit/hosting/DabbitHost.h"
#include "play/GameConfig.h"
#include "testing/RecordingStage.h"

namespace lexova::dabbit {
// Failed checks show a state by its code.
inline std::ostream& operator<<(std::ostream& os, State s) { return os << code(s); }
}  // namespace lexova::dabbit

namespace lexova::dabbit::testing {

using enum State;

inline constexpr const char* programDir = "/P";
// The double-click interval of the plain window (the one most systems have).
inline constexpr int kDoubleClickMillis = 500;

// The window around the game: what the host asks of a front end, in plain fields.
class PlainWindow : public HostView, public DabbitHost::Panels, public PlayControl::Window {
  public:
    explicit PlainWindow(KinemoStage& stage) : stage_(stage) {}

    double seconds = 0;  // the clock the choice log reads
    GameRecord gamerec;
    PlayControl shell{GameConfig::dabbit().play, *this, gamerec};  // the shell's game variables
    std::string label1 = "Label1";
    std::array<bool, timeBoxes> red{};
    std::array<short, pairCount> diffopt{};
    // How each game ended, in order.
    std::vector<records::GameEnd> ends;
    // The lengths of sounds in milliseconds, for the sound guard; a sound not named lasts 0.
    std::map<std::string, int> soundLengths;
    DabbitHost* host = nullptr;  // the host whose game Play starts

    int redCount() const;
    // The shell's own writes of gamestate (Pause, Play after a pause).
    void shellSets(State s) { shell.gamestate = code(s); }

    // HostView.
    void noise(const std::string& name) override;
    std::optional<int> soundMillis(const std::string& name) const override;
    int doubleClickMillis() const override { return kDoubleClickMillis; }
    void playtune(short) override {}
    void showPanels(bool) override {}
    // DabbitHost::Panels.
    void setLabel1(const std::string& caption) override { label1 = caption; }
    void setTimeBoxRed(int box, bool isRed) override { red.at(box) = isRed; }
    short pairTicked(int pair) const override { return diffopt.at(pair); }
    void tickPair(int pair, short value) override { diffopt.at(pair) = value; }
    // PlayControl::Window: the game's hooks, the stage's frame rate, and no other controls.
    short pausedCode() const override { return DabbitHost::pausedCode(); }
    short noGameCode() const override { return DabbitHost::noGameCode(); }
    void startgame(short again) override { host->startgame(again); }
    short ticked(int k) const override { return host->ticked(k); }
    void takePlayer() override {}
    void showOptions(bool) override {}
    void showPressed(PlayControl::Button) override {}
    void setFps(short fps) override { stage_.setFps(fps); }
    void playSilence() override { noise("silence"); }
    double now() const override { return seconds / 86400; }
    void finishGame() override { ends.push_back(shell.gamedetail().end); }

  private:
    KinemoStage& stage_;
};

// A loaded Dabbit game on a recording stage, with seeds that repeat.
struct LoadedGame {
    explicit LoadedGame(std::uint32_t seed = 1);

    lexova::testing::RecordingStage stage;
    PlainWindow window{stage};
    std::uint32_t nextSeed;
    RandomSource random{[this] { return nextSeed++; }};
    DabbitHost host{stage, window.shell, window.gamerec, window, window, random};
    DabbitGame& game = host.game();

    // Ticks the pairs (and only those) and plays: Play's start of a game.
    void play(const std::vector<int>& pairs);
    void tick(int n = 1);
    // A click at the centre of a tile slot or of a rung.
    void clickTile(int slot);
    void clickRung(int r);
    // The tile slot showing a pair that the open rungs accept / refuse; -1 if none.
    int acceptedSlot() const;
    int refusedSlot() const;
    // A rung that takes the carried tile.
    int acceptingRung() const;
};

}  // namespace lexova::dabbit::testing
