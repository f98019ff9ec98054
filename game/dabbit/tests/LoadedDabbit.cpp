/*
 * Drives a loaded game for the tests with no real window. The constructor loads the host, play
 * ticks pairs and presses Play, and tick fires the timer handler; the click helpers turn a slot or
 * rung into a stage position. The slot and rung finders read the game's present state, so their
 * answers hold only until it changes.
 */
#include "LoadedDabbit.h"

#include <algorithm>

#include "Choices.h"

namespace lexova::dabbit::testing {

int PlainWindow::redCount() const {
    return static_cast<int>(std::count(red.begin(), red.end(), true));
}

void PlainWindow::noise(const std::string& name) {
    if (shell.soundon != 0) stage_.PlaySoundFile(std::string(programDir) + "/sounds/" + name);
}

std::optional<int> PlainWindow::soundMillis(const std::string& name) const {
    const auto known = soundLengths.find(name);
    return known == soundLengths.end() ? 0 : known->second;
}

// The load as the window runs it.
LoadedGame::LoadedGame(std::uint32_t seed) : nextSeed(seed) {
    // The window is built before the host, so it can only get this pointer here.
    window.host = &host;
    host.load(programDir);
}

void LoadedGame::play(const std::vector<int>& pairs) {
    // Loading ticks four pairs, so they are cleared first.
    window.diffopt.fill(0);
    for (int d : pairs) window.diffopt.at(d) = 1;
    window.shell.press(PlayControl::Play);
}

void LoadedGame::tick(int n) {
    for (int i = 0; i < n; ++i) game.Kinemo1_Timer();
}

void LoadedGame::clickTile(int slot) {
    const spriterec& tile = game.tiles.at(slot);
    game.clickstage(static_cast<short>(tile.x + 20), static_cast<short>(tile.y + 15));
}

void LoadedGame::clickRung(int r) {
    game.clickstage(static_cast<short>(game.rungx.at(r) + 20),
                    static_cast<short>(game.rungy.at(r) + 15));
}

int LoadedGame::acceptedSlot() const { return tileSlot(game, true); }

int LoadedGame::refusedSlot() const { return tileSlot(game, false); }

int LoadedGame::acceptingRung() const { return rungForCarriedTile(game); }

}  // namespace lexova::dabbit::testing
