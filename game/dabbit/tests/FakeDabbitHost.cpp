/*
 * Stands in for the window in the game's tests and drives a loaded game by ticks and clicks. Play
 * resets the pairs and word slots, starts the game and marks it as running; the end of a game
 * undoes that and notes the reason. The searches at the end work out from the game's rungs and
 * made words which tile or rung to click next.
 */
#include "FakeDabbitHost.h"

#include <algorithm>

namespace lexova::dabbit::testing {

int FakeDabbitHost::redCount() const {
    return static_cast<int>(std::count(red.begin(), red.end(), true));
}

void FakeDabbitHost::endofgame(short reas) {
    ends.push_back(reas);
    gamestate = nogame;
    stage_.setFps(1);
    running = 0;
}

void FakeDabbitHost::noise(const std::string& name) {
    if (soundon != 0) stage_.PlaySoundFile(std::string(programDir) + "/sounds/" + name);
}

LoadedGame::LoadedGame(std::uint32_t seed) : nextSeed(seed) { game.Form_Load(programDir); }

void LoadedGame::play(const std::vector<int>& pairs) {
    host.diffopt.fill(0);
    for (int d : pairs) host.diffopt.at(d) = 1;
    host.recordWords.fill("");
    game.startgame(0);
    host.running = 1;
}

void LoadedGame::tick(int n) {
    for (int i = 0; i < n; ++i) game.Kinemo1_Timer();
}

void LoadedGame::clickTile(int slot) {
    const spriterec& tile = game.tiles.at(slot);
    game.Kinemo1_MouseDown(1, 0, (tile.x + 20) * 15.0f, (tile.y + 15) * 15.0f);
}

void LoadedGame::clickRung(int r) {
    game.Kinemo1_MouseDown(1, 0, (game.rungx.at(r) + 20) * 15.0f, (game.rungy.at(r) + 15) * 15.0f);
}

namespace {
// A rung takes pair d when it is still empty, its list of fitting pairs names d, and the finished
// word has not been made before.
bool accepts(const DabbitGame& g, int r, short d) {
    const std::string w = g.heads[r] + g.table.digs[d] + g.tails[r];
    return g.rungword[r].empty() && g.rungfits[r].find(std::to_string(d)) != std::string::npos &&
           g.madewords.find(w) == std::string::npos;
}
bool anyRungAccepts(const DabbitGame& g, short d) {
    for (int r = 0; r < rungCount; ++r)
        if (accepts(g, r, d)) return true;
    return false;
}
}  // namespace

int LoadedGame::acceptedSlot() const {
    for (int i = 0; i <= 6; ++i)
        if (game.tiles[i].x < 800 && anyRungAccepts(game, game.tiles[i].frame)) return i;
    return -1;
}

int LoadedGame::refusedSlot() const {
    for (int i = 0; i <= 6; ++i)
        if (game.tiles[i].x < 800 && !anyRungAccepts(game, game.tiles[i].frame)) return i;
    return -1;
}

int LoadedGame::acceptingRung() const {
    // Needs a chosen tile: seltile is used as an index, and it is -1 while none is chosen.
    for (int r = 0; r < rungCount; ++r)
        if (accepts(game, r, game.tiles[game.seltile].frame)) return r;
    return -1;
}

}  // namespace lexova::dabbit::testing
