#pragma once
// A game window in the browser, without its widgets: what the desktop's game-window frame keeps
// and does for a game (the shell's game variables, Play, Pause and Stop, the skill and sound
// options, the game record and the end of a game), with the panels as plain state the page shows.
// TrekkanSession and DabbitSession add their game. The page calls it; every call is followed by a
// look at the state it left (the panels, the sounds asked for, a game record to save).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RandomSource.h"
#include "host/WebStage.h"
#include "records/GameKind.h"
#include "records/GameRecord.h"

namespace lexova::web {

// The shell's differences between the two games (their desktop window configuration's values).
struct SessionRules {
    GameKind kind = GameKind::Trekkan;
    std::string soundDir;             // below the program folder, ending in '/'
    std::optional<short> playFps;     // the frame rate Play sets, if any
    short playAgain = 0;              // startgame's `again` at Play
    bool playDealsRound = false;      // Play deals a new round (newgame, startboy)
    bool pauseCutsSound = false;      // Pause and Stop play "silence"
    bool pauseStopsClock = false;     // Pause stops the game clock
    std::string tuneOne, tuneOther;   // playtune(1) and playtune(other)
    int reclen = 0;
};

// A game that ended and waits to be added to its player's progress file.
struct FinishedGame {
    std::string playerNumber;
    GameRecord record;
};

class GameSession {
  public:
    enum Button { Play = 0, Pause = 1, Stop = 2 };

    GameSession(SessionRules rules, RandomSource::SeedSource seeds, std::string programDir);
    virtual ~GameSession() = default;

    // The window's load: the scene, the options' defaults, the no-game state.
    virtual void load() = 0;
    // One tick of the stage's timer.
    virtual void tick() = 0;
    // A left-button press on the stage at stage pixel (x, y).
    virtual void clickStage(int x, int y) = 0;
    // A key of keyboard play (a KeyboardEvent.key value) while a game runs; true when used.
    virtual bool gameKey(std::string_view key) = 0;
    // The word option: Trekkan's endings level (0, 1), Dabbit's letter pair boxes (index, ticked).
    virtual void wordOption(int index, bool ticked) = 0;
    virtual bool wordOptionTicked(int index) const = 0;
    virtual int wordOptionCount() const = 0;
    // The word list the report counts against.
    virtual std::string_view wordtext() const = 0;
    virtual short wordcount() const = 0;
    // Rectangles to ring on the stage (x, y, width, height), for choices made with the keys.
    virtual std::vector<std::array<int, 4>> rings() const { return {}; }
    // The middle of the stage piece a test or an assistive tool would press: Trekkan's blocks
    // (index 0..3), Dabbit's tiles (kind 0, slot) and rungs (kind 1, rung); {-1, -1} if none.
    virtual std::array<int, 2> pieceMiddle(int kind, int index) const = 0;
    virtual std::string stateName() const = 0;

    // The play bar's buttons, with the selected roster entry for Play.
    void press(Button button, const std::string& entry);
    void setSkill(short skill) { skill_ = skill; }
    void setSound(bool on) { soundon_ = on ? 1 : 0; }
    // Ends the game in play as Stop does (the page is left while a game runs).
    void leave();

    WebStage& stage() { return stage_; }
    short skill() const { return skill_; }
    bool soundOn() const { return soundon_ == 1; }
    short running() const { return running_; }
    bool optionsShown() const { return optionsShown_; }
    bool playBarShown() const { return playBarShown_; }
    int pressedButton() const { return pressed_; }
    const std::string& playerName() const { return playername_; }
    const std::string& label1() const { return label1_; }
    const std::array<bool, 20>& timeBoxes() const { return timeBoxRed_; }
    const SessionRules& rules() const { return rules_; }
    // The finished game waiting for its save, taken once.
    std::optional<FinishedGame> takeFinishedGame();

  protected:
    // The game's hooks, as the desktop's game windows implement them.
    virtual void startgame(short again) = 0;
    virtual void newgame() {}
    virtual void startboy() {}
    virtual short wordoption() const { return 0; }
    virtual short ticked(int /*k*/) const { return 0; }
    virtual short pausedCode() const = 0;
    virtual short noGameCode() const = 0;

    // What the games ask of the frame.
    void endofgame(short reas);
    void noise(const std::string& name);
    void playtune(short t);
    void setShellDefaults();

    SessionRules rules_;
    std::string programDir_;
    RandomSource random_;
    WebStage stage_;
    GameRecord gamerec_;
    short gamestate_ = 0;
    short savedstate_ = 0;
    short running_ = 0;
    short skill_ = 0;
    short soundon_ = 1;
    bool clockon_ = false;
    short errcount_ = 0;
    bool optionsShown_ = true;
    bool playBarShown_ = true;
    int pressed_ = Stop;
    std::string label1_;
    std::array<bool, 20> timeBoxRed_{};

  private:
    std::string playername_;
    std::string playerid_;
    std::optional<FinishedGame> finished_;
};

// The game named "trekkan" or "dabbit"; a fixed seed makes its draws repeat (tests).
std::unique_ptr<GameSession> openSession(std::string_view game, std::string programDir,
                                         std::optional<std::uint32_t> seed);

}  // namespace lexova::web
