/*
 * Passes the host itself to the game as its frame, so the defaults that setvars ticks during load
 * reach the panels through the host, and load ends by entering the no-game state.
 */
#include "dabbit/hosting/DabbitHost.h"

namespace lexova::dabbit {

DabbitHost::DabbitHost(KinemoStage& stage, PlayControl& play, GameRecord& gamerec, HostView& view,
                       Panels& panels, RandomSource& random)
    : ShellFrame(play, gamerec, view), panels_(panels), game_(stage, *this, random) {}

void DabbitHost::load(const std::string& programDir) {
    game_.Form_Load(programDir);
    view_.showPanels(true);
    play_.setDefaults();
    view_.showDefaults();
    game_.setvars();
    game_.testwords();
    game_.enter(State::kNoGame);
}

void DabbitHost::clickStage(int x, int y) {
    game_.clickstage(static_cast<short>(x), static_cast<short>(y));
}

}  // namespace lexova::dabbit
