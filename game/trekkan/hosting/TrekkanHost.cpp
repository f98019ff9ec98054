/*
 * Feeds stage presses and block keys into one game. A key becomes a press at its block's centre,
 * so keys and mouse share one path.
 */
#include "trekkan/hosting/TrekkanHost.h"

namespace lexova::trekkan {

// game_ is given words_ here, so words_ must stay declared before it in the class.
TrekkanHost::TrekkanHost(KinemoStage& stage, PlayControl& play, GameRecord& gamerec, HostView& view,
                         RandomSource& random)
    : ShellFrame(play, gamerec, view), words_(random), game_(stage, *this, words_) {}

void TrekkanHost::load(const std::string& programDir) {
    view_.showPanels(false);
    game_.loadscene(programDir + "/trk/pics/");
    play_.gamestate = noGameCode();
    play_.setDefaults();
    view_.showDefaults();
    chooseEndingLevel(0);
    game_.startgame(0);
}

void TrekkanHost::clickStage(int x, int y) {
    game_.clickstage(static_cast<short>(x), static_cast<short>(y));
}

bool TrekkanHost::pressKey(int key) {
    const short j = TrekkanGame::blockOfKey(key);
    if (j < 0) return false;
    const StagePoint centre = game_.blockCentre(j);
    clickStage(centre.x, centre.y);
    return true;
}

StagePoint TrekkanHost::blockMiddle(int j) const {
    // Tested while still an int: cast first, 65536 would wrap to block 0.
    if (j < 0 || j > 3) return {-1, -1};
    return game_.blockCentre(static_cast<short>(j));
}

}  // namespace lexova::trekkan
