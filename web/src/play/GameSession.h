#pragma once
// A game window in the browser, without its widgets. Play, Pause and Stop, the shell's game
// variables and the end of a game are the desktop window's own (play/PlayControl.h), and so is
// its configuration (play/GameConfig.h); the panels are plain state the page shows. The session
// is its game host's view (play/HostView.h): TrekkanSession and DabbitSession run their game
// through the host the desktop window uses. The page calls it; every call is followed by a
// look at the state it left (the panels, the sounds asked for, a game record to save).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RandomSource.h"
#include "host/WebStage.h"
#include "play/GameConfig.h"
#include "play/HostView.h"
#include "play/PlayControl.h"
#include "records/GameRecord.h"

namespace lexova::web {

// A game that ended and waits to be added to its player's progress file, and its detail to the
// detail file beside it.
struct FinishedGame {
    std::string playerNumber;
    GameRecord record;
    records::GameDetail detail;
};

class GameSession : protected HostView, private PlayControl::Window {
  public:
    GameSession(GameConfig config, RandomSource::SeedSource seeds, std::string programDir);
    ~GameSession() override = default;

    // The window's load: the scene, the options' defaults, the no-game state.
    virtual void load() = 0;
    // One tick of the stage's timer.
    virtual void tick() = 0;
    // A left-button press on the stage at stage pixel (x, y).
    virtual void clickStage(int x, int y) = 0;
    // A key of keyboard play (a KeyboardEvent.key value) while a game runs; true when used.
    virtual bool gameKey(std::string_view key) = 0;
    // A click on a word option's control, which it leaves ticked or not.
    virtual void wordOption(int index, bool ticked) = 0;
    virtual bool wordOptionTicked(int index) const = 0;
    // The word list the report counts against.
    virtual std::string_view wordtext() const = 0;
    virtual short wordcount() const = 0;
    // Rectangles to ring on the stage (x, y, width, height), for choices made with the keys.
    virtual std::vector<std::array<int, 4>> rings() const { return {}; }
    // The middle of the stage piece a test or an assistive tool would press: Trekkan's blocks
    // (index 0..3), Dabbit's tiles (kind 0, slot) and rungs (kind 1, rung); {-1, -1} if none.
    virtual std::array<int, 2> pieceMiddle(int kind, int index) const = 0;
    virtual std::string stateName() const = 0;

    // The play bar's buttons, with the selected roster entry for Play. The pressed button
    // shows pressed, as the desktop's option buttons do, until Play, Pause or Stop says otherwise.
    void press(PlayControl::Button button, const std::string& entry);
    void setSkill(short skill) { play_.skill = skill; }
    void setSound(bool on) { play_.soundon = on ? 1 : 0; }
    // Ends the game in play as Stop does (the page is left while a game runs).
    void leave();
    // How long a sound the page played lasts, in milliseconds: the page learns it as it loads
    // the sound. `path` is as the stage was asked to play it.
    void setSoundLength(const std::string& path, int millis) { soundLengths_[path] = millis; }

    WebStage& stage() { return stage_; }
    const GameConfig& config() const { return config_; }
    short skill() const { return play_.skill; }
    bool soundOn() const { return play_.soundon == 1; }
    short running() const { return play_.running; }
    bool optionsShown() const { return optionsShown_; }
    bool playBarShown() const { return playBarShown_; }
    int pressedButton() const { return pressed_; }
    const std::string& playerName() const { return playername_; }
    const std::string& label1() const { return label1_; }
    const std::vector<bool>& timeBoxes() const { return timeBoxRed_; }
    // The finished game waiting for its save, taken once.
    std::optional<FinishedGame> takeFinishedGame();

  protected:
    // The game's hooks, as the desktop's game windows implement them.
    void startgame(short again) override = 0;
    short pausedCode() const override = 0;
    short noGameCode() const override = 0;
    short ticked(int /*k*/) const override { return 0; }

    // HostView: the sounds, and the panels as plain state.
    void noise(const std::string& name) override;
    void playtune(short t) override;
    // The length of a sound of the game's folder, once the page has told it.
    std::optional<int> soundMillis(const std::string& name) const override;
    // Browsers tell no double-click interval: the one most systems have.
    int doubleClickMillis() const override { return 500; }
    void showPanels(bool shown) override {
        optionsShown_ = shown;
        playBarShown_ = shown;
    }

    GameConfig config_;
    std::string programDir_;
    RandomSource random_;
    WebStage stage_;
    GameRecord gamerec_;
    PlayControl play_;
    bool optionsShown_ = true;
    bool playBarShown_ = true;
    std::string label1_;
    std::vector<bool> timeBoxRed_;

  private:
    // PlayControl::Window: the panels around Play, Pause and Stop.
    void takePlayer() override;
    void showOptions(bool shown) override { optionsShown_ = shown; }
    void showPressed(PlayControl::Button button) override { pressed_ = button; }
    void setFps(short fps) override { stage_.setFps(fps); }
    void playSilence() override { noise("silence"); }
    double now() const override;
    void finishGame() override;

    int pressed_ = PlayControl::Stop;
    std::string entry_;  // the roster entry chosen at Play
    std::string playername_;
    std::string playerid_;
    std::optional<FinishedGame> finished_;
    std::map<std::string, int> soundLengths_;
};

// The game named "trekkan" or "dabbit"; a fixed seed makes its draws repeat (tests).
std::unique_ptr<GameSession> openSession(std::string_view game, std::string programDir,
                                         std::optional<std::uint32_t> seed);

}  // namespace lexova::web
