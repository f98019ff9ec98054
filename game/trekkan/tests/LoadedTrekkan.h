#pragma once
// A Trekkan game without a window, in the game's host on a recording stage. The tick tests and
// the seeded-game trace play on it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "trekkan/hosting/TrekkanHost.h"
#include "play/GameConfig.h"
#include "play/HostView.h"
#include "play/PlayControl.h"
#include "testing/RecordingStage.h"

namespace lexova::trekkan::testing {

// Sprite indices in creation order.
inline constexpr short kGover = 1;
inline constexpr short kQuest = 4;
inline constexpr short kRope1 = 6;
inline constexpr short kRope3 = 8;
inline constexpr short kClimber0 = 9;
inline constexpr short kClimber1 = 10;
inline constexpr short kWheel = 11;
inline constexpr short kCamel = 13;
inline constexpr short kFirstBlock = 14;
inline constexpr short kBoyA = 18;
inline constexpr short kBoyB = 19;

// The double-click interval of the plain host (the one most systems have).
inline constexpr int kDoubleClickMillis = 500;

// A Trekkan game on a recording stage with a fixed seed, in the game's host as the windows run
// it: the shell's game variables in a PlayControl, the game record, and a plain view that
// collects the sounds and counts the panels shown. Load, Play and the ticks are the windows'
// own steps; a child's clicks go to the blocks. Tests write the shell's variables
// (shell.gamestate and the others) where a step of the window's shell is not the subject.
class LoadedTrekkan : private HostView, private PlayControl::Window {
  public:
    LoadedTrekkan();

    // The window's load after its opening tune: the scene, then the opening.
    void load();
    // Ticks until the opening is over.
    void runOpening();
    // What Play does for Trekkan.
    void play();
    void tick(int n = 1);
    // Ticks while the game is in state `s`, at most `limit` ticks; returns how many ran.
    int tickWhile(State s, int limit = 100000);
    // The stage pixel in the middle of block j as it stands on its camel.
    void clickBlock(short j);
    // A beginning accepted for the current slot and not yet made in this game.
    short rightBlock() const;
    short wrongBlock() const;
    // Another beginning refused for the current slot; wrongBlock() when there is none.
    short otherWrongBlock() const;
    // The numbers of a recorded call: "MoveSprite 18 120 422 17" gives 18, 120, 422, 17.
    static std::vector<int> fieldsOf(const std::string& call);

    RandomSource random{[] { return 20240611u; }};
    lexova::testing::RecordingStage stage;
    double seconds = 0;  // the clock the choice log reads
    GameRecord gamerec;
    PlayControl shell;  // the shell's game variables
    std::vector<std::string> sounds;
    // The lengths of sounds in milliseconds, for the sound guard; a sound not named lasts 0.
    std::map<std::string, int> soundLengths;
    int panelsShown = 0;
    // How each game ended, in order.
    std::vector<records::GameEnd> ends;
    TrekkanHost host;
    TrekkanWords& words;
    TrekkanGame& game;

  private:
    // HostView.
    void noise(const std::string& n) override { sounds.push_back(n); }
    std::optional<int> soundMillis(const std::string& n) const override {
        const auto known = soundLengths.find(n);
        return known == soundLengths.end() ? 0 : known->second;
    }
    int doubleClickMillis() const override { return kDoubleClickMillis; }
    void playtune(short t) override { sounds.push_back("playtune " + std::to_string(t)); }
    void showPanels(bool shown) override { panelsShown += shown ? 1 : 0; }

    // PlayControl::Window: the game's hooks, and no controls around them.
    short pausedCode() const override { return TrekkanHost::pausedCode(); }
    short noGameCode() const override { return TrekkanHost::noGameCode(); }
    void startgame(short again) override { host.startgame(again); }
    void newgame() override { host.newgame(); }
    void startboy() override { host.startboy(); }
    void takePlayer() override {}
    void showOptions(bool) override {}
    void showPressed(PlayControl::Button) override {}
    void setFps(short) override {}
    void playSilence() override {}
    double now() const override { return seconds / 86400; }
    void finishGame() override { ends.push_back(shell.gamedetail().end); }
};

}  // namespace lexova::trekkan::testing
