// Dabbit in the browser: the game's host (the desktop window's) on the web stage, with the
// session as its view and its panels, and the keys read through the game's own key choice.
#include <array>

#include "dabbit/game/KeyChoice.h"
#include "dabbit/hosting/DabbitHost.h"
#include "play/GameSession.h"
#include "play/Sessions.h"

namespace lexova::web {

namespace {

using dabbit::State;
using Key = dabbit::KeyChoice::Key;

// The host gets this object twice, as its view (through GameSession) and as its panels. A call
// from the page goes into host_ or keys_, and the host answers by calling the panel methods below,
// which only store values for the page to read afterwards.
class DabbitSession final : public GameSession, private dabbit::DabbitHost::Panels {
  public:
    // Members are built in declaration order, whatever the order written here: pairs_ is zeroed
    // first, then host_, then game_ taken from it, then keys_ on game_. Moving host_ below game_
    // or keys_ would have them use a host that does not exist yet.
    DabbitSession(RandomSource::SeedSource seeds, std::string programDir)
        : GameSession(GameConfig::dabbit(), std::move(seeds), std::move(programDir)),
          host_(stage_, play_, gamerec_, *this, *this, random_),
          game_(host_.game()),
          keys_(game_) {}

    void load() override { host_.load(programDir_); }
    void tick() override {
        host_.tick();
        // Refreshed after the host's tick, so that the key choice follows the state the tick left.
        keys_.refresh(play_.running == 1);
    }
    void clickStage(int x, int y) override { host_.clickStage(x, y); }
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
            // The size test keeps longer key names such as "F1" out. "7" gives digit 7, while "0"
            // stays Key::Other with digit 0.
            k = Key::Digit;
            digit = key[0] - '0';
        }
        // The key choice gets a callback into clickStage, so a piece chosen with the keys takes
        // the same path through the host as one pressed with the mouse.
        const bool used = keys_.press(k, digit, [this](int x, int y) { clickStage(x, y); });
        if (used) keys_.refresh(play_.running == 1);
        return used;
    }
    void wordOption(int index, bool ticked) override {
        if (index < 0 || index >= dabbit::pairCount) return;
        // As a check box does: the click ticks or unticks it, then the game may put it back.
        tickPair(index, ticked ? 1 : 0);
        // The tick is stored before this call because the host reads the boxes back through
        // pairTicked and may correct them through tickPair.
        host_.clickPair(index);
    }
    bool wordOptionTicked(int index) const override {
        return index >= 0 && index < dabbit::pairCount && pairs_[static_cast<size_t>(index)] == 1;
    }
    std::string_view wordtext() const override { return host_.wordtext(); }
    short wordcount() const override { return host_.wordcount(); }
    std::vector<std::array<int, 4>> rings() const override {
        std::vector<std::array<int, 4>> shown;
        for (const auto& box : keys_.rings(static_cast<State>(play_.savedstate)))
            shown.push_back({box.x, box.y, box.width, box.height});
        return shown;
    }
    std::array<int, 2> pieceMiddle(int kind, int index) const override {
        // Stays {-1, -1} for an unknown kind or an index out of range, so the game is never asked
        // about a piece outside its counts.
        StagePoint middle{-1, -1};
        if (kind == 0 && index >= 0 && index < dabbit::pairCount)
            middle = dabbit::tileMiddle(game_, index);
        if (kind == 1 && index >= 0 && index < dabbit::rungCount)
            middle = dabbit::rungMiddle(game_, index);
        return {middle.x, middle.y};
    }
    std::string stateName() const override {
        switch (game_.state()) {
            case State::kNoGame:
                return "idle";
            case State::kPaused:
                return "paused";
            case State::kWaitTile:
                // The game can stay in a waiting state after a choice is made. With seltile at 0
                // or above the tile is already chosen, so the page hears "moving"; rungtaken does
                // the same for the rungs.
                return game_.seltile < 0 ? "waiting" : "moving";
            case State::kWaitRung:
                return game_.rungtaken ? "moving" : "waitrung";
            default:
                return "moving";
        }
    }

  protected:
    void startgame(short again) override { host_.startgame(again); }
    short wordoption() const override { return host_.letterPairOption(); }
    short ticked(int k) const override { return host_.ticked(k); }
    short pausedCode() const override { return dabbit::DabbitHost::pausedCode(); }
    short noGameCode() const override { return dabbit::DabbitHost::noGameCode(); }

  private:
    // DabbitHost::Panels, as plain state the page shows.
    void setLabel1(const std::string& caption) override { label1_ = caption; }
    // The boxes were sized from the configuration's timeBoxCount; a number outside them is
    // ignored.
    void setTimeBoxRed(int box, bool red) override {
        if (box >= 0 && box < static_cast<int>(timeBoxRed_.size()))
            timeBoxRed_[static_cast<size_t>(box)] = red;
    }
    // No range check here or in tickPair: the caller must pass 0 to pairCount - 1, as wordOption
    // makes sure for the page's index.
    short pairTicked(int pair) const override { return pairs_[static_cast<size_t>(pair)]; }
    void tickPair(int pair, short value) override {
        // Anything but 1 is stored as 0, so a value of 2 counts as unticked.
        pairs_[static_cast<size_t>(pair)] = value == 1 ? 1 : 0;
    }

    std::array<short, dabbit::pairCount> pairs_{};
    dabbit::DabbitHost host_;
    // A view into host_, valid as long as the session lives.
    const dabbit::DabbitGame& game_;
    dabbit::KeyChoice keys_;
};

}  // namespace

std::unique_ptr<GameSession> makeDabbitSession(RandomSource::SeedSource seeds,
                                               std::string programDir) {
    return std::make_unique<DabbitSession>(std::move(seeds), std::move(programDir));
}

}  // namespace lexova::web
