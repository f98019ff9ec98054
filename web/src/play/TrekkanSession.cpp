// Trekkan in the browser: the game and its word model on the web stage, with the frame link the
// desktop window gives it answered by the session.
#include "game/TrekkanFrame.h"
#include "game/TrekkanGame.h"
#include "play/GameSession.h"
#include "play/Sessions.h"
#include "words/TrekkanWords.h"

namespace lexova::web {

namespace {

using trekkan::State;

class TrekkanSession final : public GameSession, private trekkan::TrekkanFrame {
  public:
    TrekkanSession(RandomSource::SeedSource seeds, std::string programDir)
        : GameSession(GameConfig::trekkan(), std::move(seeds), std::move(programDir)),
          words_(random_),
          game_(stage_, *this, words_) {}

    void load() override {
        play_.soundon = 1;
        playtune(2);
        optionsShown_ = false;
        playBarShown_ = false;
        game_.loadscene(programDir_ + "/trk/pics/");
        play_.gamestate = trekkan::code(State::kIdle);
        play_.setDefaults();
        endinglevel(0);
        game_.startgame(0);
    }
    void tick() override { game_.Kinemo1_Timer(); }
    void clickStage(int x, int y) override {
        game_.clickstage(static_cast<short>(x), static_cast<short>(y));
    }
    bool gameKey(std::string_view key) override {
        const short j = key.size() == 1 ? trekkan::TrekkanGame::blockOfKey(key[0]) : short{-1};
        if (j < 0) return false;
        const trekkan::scene::Point centre = game_.blockCentre(j);
        clickStage(centre.x, centre.y);
        return true;
    }
    void wordOption(int index, bool ticked) override {
        if (ticked && (index == 0 || index == 1)) endinglevel(static_cast<short>(index));
    }
    bool wordOptionTicked(int index) const override { return words_.endinglevel == index; }
    std::string_view wordtext() const override { return words_.wordtext; }
    short wordcount() const override { return words_.wordcount; }
    std::array<int, 2> pieceMiddle(int /*kind*/, int index) const override {
        if (index < 0 || index > 3) return {-1, -1};
        const trekkan::scene::Point centre = game_.blockCentre(static_cast<short>(index));
        return {centre.x, centre.y};
    }
    std::string stateName() const override { return stateNames(play_.gamestate); }

  protected:
    void startgame(short again) override { game_.startgame(again); }
    void newgame() override { game_.newgame(); }
    void startboy() override { game_.startboy(); }
    short wordoption() const override { return words_.endinglevel; }
    short pausedCode() const override { return trekkan::code(State::kPaused); }
    short noGameCode() const override { return trekkan::code(State::kIdle); }

  private:
    void endinglevel(short level) { words_.diffopt_Click(level); }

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

    // TrekkanFrame.
    State gamestate() const override { return trekkan::stateOf(play_.gamestate); }
    void setgamestate(State s) override { play_.gamestate = trekkan::code(s); }
    short running() const override { return play_.running; }
    void setrunning(short value) override { play_.running = value; }
    short skill() const override { return play_.skill; }
    ChoiceLog& choicelog() override { return play_.choicelog; }
    void noise(const std::string& n) override { GameSession::noise(n); }
    std::optional<int> soundMillis(const std::string& n) const override {
        return GameSession::soundMillis(n);
    }
    int doubleClickMillis() const override { return GameSession::doubleClickMillis(); }
    void playtune(short t) override { GameSession::playtune(t); }
    void showpanels() override {
        optionsShown_ = true;
        playBarShown_ = true;
    }
    void storeword(short slot, const std::string& word) override { gamerec_.setWord(slot, word); }
    void endofgame(short reas) override { GameSession::endofgame(reas); }

    trekkan::TrekkanWords words_;
    trekkan::TrekkanGame game_;
};

}  // namespace

std::unique_ptr<GameSession> makeTrekkanSession(RandomSource::SeedSource seeds,
                                                std::string programDir) {
    return std::make_unique<TrekkanSession>(std::move(seeds), std::move(programDir));
}

}  // namespace lexova::web
