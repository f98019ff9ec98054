#include "play/GameSession.h"

#include "play/Clock.h"
#include "roster/RosterRules.h"

namespace lexova::web {

GameSession::GameSession(SessionRules rules, RandomSource::SeedSource seeds,
                         std::string programDir)
    : rules_(std::move(rules)), programDir_(std::move(programDir)), random_(std::move(seeds)) {}

void GameSession::press(Button button, const std::string& entry) {
    switch (button) {
        case Play:
            if (running_ == 0) {
                gamerec_.clearWords();
                optionsShown_ = false;
                pressed_ = Play;
                if (rules_.playFps) stage_.setFps(*rules_.playFps);
                playername_ = roster::namePart(entry);
                playerid_ = roster::numberPart(entry);
                gamerec_.wordoption = wordoption();
                gamerec_.skill = skill_;
                gamerec_.started = now();
                gamerec_.pauses = 0;
                startgame(rules_.playAgain);
                if (rules_.playDealsRound) {
                    newgame();
                    startboy();
                }
                running_ = 1;
            } else if (gamestate_ == pausedCode()) {
                pressed_ = Play;
                if (rules_.pauseStopsClock) clockon_ = true;
                gamestate_ = savedstate_;
            }
            break;
        case Pause:
            if (running_ != 1 || gamestate_ == pausedCode()) break;
            pressed_ = Pause;
            savedstate_ = gamestate_;
            ++gamerec_.pauses;
            if (rules_.pauseCutsSound) noise("silence");
            if (rules_.pauseStopsClock) clockon_ = false;
            gamestate_ = pausedCode();
            break;
        case Stop:
            if (running_ == 1) {
                if (rules_.pauseCutsSound) noise("silence");
                endofgame(2);
            } else {
                pressed_ = Play;
            }
            break;
    }
}

void GameSession::leave() {
    if (running_ == 1) press(Stop, {});
}

void GameSession::endofgame(short /*reas*/) {
    if (running_ == 0) return;
    running_ = 0;
    gamestate_ = noGameCode();
    stage_.setFps(1);
    optionsShown_ = true;
    pressed_ = Stop;
    gamerec_.finished = now();
    gamerec_.errors = errcount_;
    for (int k = 0; k < static_cast<int>(gamerec_.pairs.size()); ++k)
        gamerec_.pairs[static_cast<size_t>(k)] = ticked(k);
    // A roster entry without a number (the "Player ?" of a roster not read yet) keeps no record.
    if (roster::isPlayerNumber(playerid_)) finished_ = FinishedGame{playerid_, gamerec_};
}

std::optional<FinishedGame> GameSession::takeFinishedGame() {
    std::optional<FinishedGame> taken;
    taken.swap(finished_);
    return taken;
}

void GameSession::noise(const std::string& name) {
    if (soundon_ == 0) return;
    stage_.PlaySoundFile(programDir_ + rules_.soundDir + name);
}

void GameSession::playtune(short t) {
    const std::string& tune = t == 1 ? rules_.tuneOne : rules_.tuneOther;
    if (!tune.empty()) noise(tune);
}

void GameSession::setShellDefaults() {
    soundon_ = 1;
    skill_ = 0;
    running_ = 0;
}

}  // namespace lexova::web

#include "play/Sessions.h"

namespace lexova::web {

std::unique_ptr<GameSession> openSession(std::string_view game, std::string programDir,
                                         std::optional<std::uint32_t> seed) {
    // A fixed seed, then one more for each new draw of the game (as the seeded games' tests
    // hand them out), so that a game repeats exactly.
    RandomSource::SeedSource seeds = RandomSource::clockSeed;
    if (seed) seeds = [value = *seed]() mutable { return value++; };
    if (game == "trekkan") return makeTrekkanSession(std::move(seeds), std::move(programDir));
    if (game == "dabbit") return makeDabbitSession(std::move(seeds), std::move(programDir));
    return nullptr;
}

}  // namespace lexova::web
