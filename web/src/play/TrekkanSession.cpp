// Trekkan in the browser: the game's host (the desktop window's) on the web stage, with the
// session as its view.
#include "trekkan/hosting/TrekkanHost.h"
#include "play/GameSession.h"
#include "play/Sessions.h"

namespace lexova::web {

namespace {

using trekkan::State;
using trekkan::TrekkanHost;

// Sits between the page and the host: input and ticks go down to host_, which in turn holds this
// session as its view.
class TrekkanSession final : public GameSession {
  public:
    // The base is built first, so the members handed to host_ already exist. It also takes over
    // programDir by move, which is why load reads programDir_.
    TrekkanSession(RandomSource::SeedSource seeds, std::string programDir)
        : GameSession(GameConfig::trekkan(), std::move(seeds), std::move(programDir)),
          host_(stage_, play_, gamerec_, *this, random_) {}

    void load() override {
        playtune(2);
        host_.load(programDir_);
    }
    void tick() override { host_.tick(); }
    void clickStage(int x, int y) override { host_.clickStage(x, y); }
    // Takes single-byte keys only: a named key such as "Enter" returns false without reaching the
    // host, and the size test also keeps key[0] off an empty key. The unsigned char cast keeps
    // bytes above 127 from turning negative.
    bool gameKey(std::string_view key) override {
        return key.size() == 1 && host_.pressKey(static_cast<unsigned char>(key[0]));
    }
    // The two boxes act as a choice of one, so unticking does nothing and an index other than 0 or
    // 1 is ignored. Which box shows as ticked is read back from the host's ending level.
    void wordOption(int index, bool ticked) override {
        if (ticked && (index == 0 || index == 1))
            host_.chooseEndingLevel(static_cast<short>(index));
    }
    bool wordOptionTicked(int index) const override { return host_.endingLevel() == index; }
    std::string_view wordtext() const override { return host_.wordtext(); }
    short wordcount() const override { return host_.wordcount(); }
    std::array<int, 2> pieceMiddle(int /*kind*/, int index) const override {
        const StagePoint middle = host_.blockMiddle(index);
        return {middle.x, middle.y};
    }
    std::string stateName() const override { return stateNames(play_.gamestate); }

  protected:
    void startgame(short again) override { host_.startgame(again); }
    void newgame() override { host_.newgame(); }
    void startboy() override { host_.startboy(); }
    short wordoption() const override { return host_.endingLevel(); }
    short pausedCode() const override { return TrekkanHost::pausedCode(); }
    short noGameCode() const override { return TrekkanHost::noGameCode(); }

  private:
    // These words are part of the page's JSON, so they must match the list in StateJson.h. A state
    // without its own case reports as "moving".
    static std::string stateNames(short code) {
        switch (trekkan::stateOf(code)) {
            case State::kIdle:
                return "idle";
            case State::kPaused:
                return "paused";
            case State::kOpening:
                return "opening";
            case State::kWaiting:
                return "waiting";
            case State::kGameOver:
                return "over";
            default:
                return "moving";
        }
    }

    // Being a member of the derived class, it is destroyed before the base members it was given.
    TrekkanHost host_;
};

}  // namespace

std::unique_ptr<GameSession> makeTrekkanSession(RandomSource::SeedSource seeds,
                                                std::string programDir) {
    return std::make_unique<TrekkanSession>(std::move(seeds), std::move(programDir));
}

}  // namespace lexova::web
