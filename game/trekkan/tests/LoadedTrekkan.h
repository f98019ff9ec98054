#pragma once
// A Trekkan game without a window: a recording stage, a plain frame that does what the window
// frame does for the game (it keeps gamestate, running and skill, collects sounds, shown panels,
// the words written into the game record and the reasons games ended), and a fixed seed. The
// tick tests and the seeded-game trace play on it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/TrekkanGame.h"
#include "testing/RecordingStage.h"
#include "words/TrekkanWords.h"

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

// The double-click interval of the plain frame (the one most systems have).
inline constexpr int kDoubleClickMillis = 500;

class PlainFrame : public TrekkanFrame {
  public:
    State state = State::kIdle;
    short runningValue = 0;
    short skillValue = 0;
    double seconds = 0;  // the clock the choice log reads
    ChoiceLog log{[this] { return seconds; }};
    std::vector<std::string> sounds;
    // The lengths of sounds in milliseconds, for the sound guard; a sound not named lasts 0.
    std::map<std::string, int> soundLengths;
    int panelsShown = 0;
    std::array<std::string, 4> recordWords;
    std::vector<short> endReasons;

    State gamestate() const override { return state; }
    void setgamestate(State s) override { state = s; }
    short running() const override { return runningValue; }
    void setrunning(short value) override { runningValue = value; }
    short skill() const override { return skillValue; }
    ChoiceLog& choicelog() override { return log; }
    void noise(const std::string& n) override { sounds.push_back(n); }
    std::optional<int> soundMillis(const std::string& n) const override {
        const auto known = soundLengths.find(n);
        return known == soundLengths.end() ? 0 : known->second;
    }
    int doubleClickMillis() const override { return kDoubleClickMillis; }
    void playtune(short t) override { sounds.push_back("playtune " + std::to_string(t)); }
    void showpanels() override { ++panelsShown; }
    void storeword(short slot, const std::string& word) override { recordWords[slot] = word; }
    void endofgame(short reas) override {
        endReasons.push_back(reas);
        state = State::kIdle;
        runningValue = 0;
    }
};

// A Trekkan game on a recording stage with a plain frame and a fixed seed: the window's load,
// Play and ticks as the window runs them, and a child's clicks on the blocks.
struct LoadedTrekkan {
    LoadedTrekkan();

    // The window's load: the scene, then the opening.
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
    PlainFrame frame;
    TrekkanWords words;
    TrekkanGame game;
};

}  // namespace lexova::trekkan::testing
