// The pack's games, each as its own library describes it.
#include "ClassFigures.h"
#include "dabbit/words/DabbitDescription.h"
#include "trekkan/words/TrekkanDescription.h"

namespace lexova::figures {

const std::vector<const GameDescription*>& everyGame() {
    static const std::vector<const GameDescription*> games{&trekkan::description(),
                                                           &dabbit::description()};
    return games;
}

const GameDescription& describe(GameKind kind) {
    for (const GameDescription* game : everyGame())
        if (game->kind == kind) return *game;
    return *everyGame().front();
}

}  // namespace lexova::figures
