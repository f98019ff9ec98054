#include "play/GameSession.h"

#include "play/Clock.h"
#include "play/Sessions.h"
#include "roster/RosterRules.h"

namespace lexova::web {

GameSession::GameSession(GameConfig config, RandomSource::SeedSource seeds, std::string programDir)
    : config_(std::move(config)),
      programDir_(std::move(programDir)),
      random_(std::move(seeds)),
      play_(config_.play, *this, gamerec_),
      timeBoxRed_(static_cast<size_t>(config_.timeBoxCount), false) {}

void GameSession::press(PlayControl::Button button, const std::string& entry) {
    pressed_ = button;
    entry_ = entry;
    play_.press(button);
}

void GameSession::leave() {
    if (play_.running == 1) press(PlayControl::Stop, {});
}

void GameSession::takePlayer() {
    playername_ = roster::namePart(entry_);
    playerid_ = roster::numberPart(entry_);
}

double GameSession::now() const { return web::now(); }

void GameSession::finishGame() {
    // An entry without a number (the "Player ?" of a roster not read yet) keeps no record.
    if (roster::isPlayerNumber(playerid_))
        finished_ = FinishedGame{playerid_, gamerec_, play_.gamedetail()};
}

std::optional<FinishedGame> GameSession::takeFinishedGame() {
    std::optional<FinishedGame> taken;
    taken.swap(finished_);
    return taken;
}

void GameSession::noise(const std::string& name) {
    if (play_.soundon == 0) return;
    stage_.PlaySoundFile(programDir_ + config_.soundDir + name);
}

std::optional<int> GameSession::soundMillis(const std::string& name) const {
    const auto known = soundLengths_.find(programDir_ + config_.soundDir + name);
    if (known == soundLengths_.end()) return std::nullopt;
    return known->second;
}

void GameSession::playtune(short t) {
    const std::string& tune = t == 1 ? config_.tuneOne : config_.tuneOther;
    if (!tune.empty()) noise(tune);
}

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
