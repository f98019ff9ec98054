// Dabbit in the browser: the game on the web stage, with the frame link the desktop window gives
// it answered by the session, and the keys read through the game's own key choice.
#include <array>

#include "dabbit/game/DabbitFrame.h"
#include "dabbit/game/DabbitGame.h"
#include "dabbit/game/KeyChoice.h"
#include "play/GameSession.h"
#include "play/Sessions.h"

namespace lexova::web {

namespace {

using dabbit::State;
using Key = dabbit::KeyChoice::Key;

class DabbitSession final : public GameSession, private dabbit::DabbitFrame {
  public:
    DabbitSession(RandomSource::SeedSource seeds, std::string programDir)
        : GameSession(GameConfig::dabbit(), std::move(seeds), std::move(programDir)),
          game_(stage_, *this, random_),
          keys_(game_) {}

    void load() override {
        game_.Form_Load(programDir_);
        optionsShown_ = true;
        playBarShown_ = true;
        play_.setDefaults();
        game_.setvars();
        game_.testwords();
        game_.enter(State::kNoGame);
    }
    void tick() override {
        game_.Kinemo1_Timer();
        keys_.refresh(play_.running == 1);
    }
    void clickStage(int x, int y) override {
        game_.clickstage(static_cast<short>(x), static_cast<short>(y));
    }
    bool gameKey(std::string_view key) override {
        Key k = Key::Other;
        int digit = 0;
        if (key == "ArrowUp")
            k = Key::Up;
        else if (key == "ArrowDown")
            k = Key::Down;
        else if (key == "Enter")
            k = Key::Enter;
        else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
            k = Key::Digit;
            digit = key[0] - '0';
        }
        const bool used = keys_.press(k, digit, [this](int x, int y) { clickStage(x, y); });
        if (used) keys_.refresh(play_.running == 1);
        return used;
    }
    void wordOption(int index, bool ticked) override {
        if (index < 0 || index >= dabbit::pairCount) return;
        // As a check box does: the click ticks or unticks it, then the game may put it back.
        setDiffoptValue(index, ticked ? 1 : 0);
        game_.diffopt_Click(index);
    }
    bool wordOptionTicked(int index) const override {
        return index >= 0 && index < dabbit::pairCount && pairs_[static_cast<size_t>(index)] == 1;
    }
    std::string_view wordtext() const override { return game_.words.wordtext; }
    short wordcount() const override { return game_.words.wordcount; }
    std::vector<std::array<int, 4>> rings() const override {
        std::vector<std::array<int, 4>> shown;
        for (const auto& box : keys_.rings(static_cast<State>(play_.savedstate)))
            shown.push_back({box.x, box.y, box.width, box.height});
        return shown;
    }
    std::array<int, 2> pieceMiddle(int kind, int index) const override {
        if (kind == 0 && index >= 0 && index < dabbit::pairCount)
            return dabbit::tileMiddle(game_, index);
        if (kind == 1 && index >= 0 && index < dabbit::rungCount)
            return dabbit::rungMiddle(game_, index);
        return {-1, -1};
    }
    std::string stateName() const override {
        switch (game_.state()) {
            case State::kNoGame:
                return "idle";
            case State::kPaused:
                return "paused";
            case State::kWaitTile:
                return game_.seltile < 0 ? "waiting" : "moving";
            case State::kWaitRung:
                return game_.rungtaken ? "moving" : "waitrung";
            default:
                return "moving";
        }
    }

  protected:
    void startgame(short again) override { game_.startgame(again); }
    short wordoption() const override { return game_.letterpairoption; }
    short ticked(int k) const override { return game_.ticked[static_cast<size_t>(k)]; }
    short pausedCode() const override { return dabbit::code(State::kPaused); }
    short noGameCode() const override { return dabbit::code(State::kNoGame); }

  private:
    // DabbitFrame.
    State gamestate() const override { return dabbit::stateOf(play_.gamestate); }
    void setgamestate(State s) override { play_.gamestate = dabbit::code(s); }
    short running() const override { return play_.running; }
    void setrunning(short value) override { play_.running = value; }
    short skill() const override { return play_.skill; }
    bool clockon() const override { return play_.clockon; }
    void setclockon(bool on) override { play_.clockon = on; }
    ChoiceLog& choicelog() override { return play_.choicelog; }
    void endofgame(short reas) override { GameSession::endofgame(reas); }
    void noise(const std::string& name) override { GameSession::noise(name); }
    std::optional<int> soundMillis(const std::string& name) const override {
        return GameSession::soundMillis(name);
    }
    int doubleClickMillis() const override { return GameSession::doubleClickMillis(); }
    void setLabel1(const std::string& caption) override { label1_ = caption; }
    void setTimeBoxRed(int box, bool red) override {
        if (box >= 0 && box < static_cast<int>(timeBoxRed_.size()))
            timeBoxRed_[static_cast<size_t>(box)] = red;
    }
    short diffoptValue(int pair) const override { return pairs_[static_cast<size_t>(pair)]; }
    void setDiffoptValue(int pair, short value) override {
        pairs_[static_cast<size_t>(pair)] = value == 1 ? 1 : 0;
    }
    void setRecordWord(int slot, const std::string& word) override { gamerec_.setWord(slot, word); }
    std::string recordWord(int slot) const override { return gamerec_.word(slot); }

    std::array<short, dabbit::pairCount> pairs_{};
    dabbit::DabbitGame game_;
    dabbit::KeyChoice keys_;
};

}  // namespace

std::unique_ptr<GameSession> makeDabbitSession(RandomSource::SeedSource seeds,
                                               std::string programDir) {
    return std::make_unique<DabbitSession>(std::move(seeds), std::move(programDir));
}

}  // namespace lexova::web
