#include "play/PlayControl.h"

namespace lexova {

void PlayControl::press(Button button) {
    switch (button) {
        case Play:
            if (running == 0) {
                window_.takePlayer();
                gamerec_.clearWords();
                window_.showOptions(false);
                if (rules_.playFps) window_.setFps(*rules_.playFps);
                gamerec_.wordoption = window_.wordoption();
                gamerec_.skill = skill;
                gamerec_.started = window_.now();
                gamerec_.pauses = 0;
                window_.startgame(rules_.playAgain);
                if (rules_.playDealsRound) {
                    window_.newgame();
                    window_.startboy();
                }
                running = 1;
            } else if (gamestate == window_.pausedCode()) {
                if (rules_.pauseStopsClock) clockon = true;
                choicelog.resume();
                gamestate = savedstate;
            }
            break;
        case Pause:
            if (running != 1 || gamestate == window_.pausedCode()) break;
            savedstate = gamestate;
            ++gamerec_.pauses;
            if (rules_.pauseCutsSound) window_.playSilence();
            if (rules_.pauseStopsClock) clockon = false;
            choicelog.pause();
            gamestate = window_.pausedCode();
            break;
        case Stop:
            if (running == 1) {
                if (rules_.pauseCutsSound) window_.playSilence();
                endofgame(2);
            } else {
                window_.showPressed(Play);
            }
            break;
    }
}

void PlayControl::endofgame(short reas) {
    // The window is in its no-game state before the save: a failed save shows a message box, and
    // the stage's timer goes on while it waits; a tick meanwhile must neither move the scene nor
    // end the same game again. The record reads none of this state.
    if (running == 0) return;
    running = 0;
    gamestate = window_.noGameCode();
    window_.setFps(1);
    window_.showOptions(true);
    window_.showPressed(Stop);
    gamerec_.finished = window_.now();
    gamerec_.errors = choicelog.errcount();
    for (size_t k = 0; k < gamerec_.pairs.size(); ++k)
        gamerec_.pairs[k] = window_.ticked(static_cast<int>(k));
    gamedetail_ = choicelog.detail(reas, gamerec_.started);
    window_.finishGame();
}

void PlayControl::setDefaults() {
    soundon = 1;
    skill = 0;
    running = 0;
}

}  // namespace lexova
