/*
 * Declares the factories openSession chooses between by game name; callers hold the result as a
 * GameSession and need not know its concrete class.
 */
#pragma once
// The two games' sessions.

#include <memory>
#include <string>

#include "common/RandomSource.h"
#include "play/GameSession.h"

namespace lexova::web {

std::unique_ptr<GameSession> makeTrekkanSession(RandomSource::SeedSource seeds,
                                                std::string programDir);
std::unique_ptr<GameSession> makeDabbitSession(RandomSource::SeedSource seeds,
                                               std::string programDir);

}  // namespace lexova::web
