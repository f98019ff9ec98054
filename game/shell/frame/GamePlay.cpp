// Play, Pause and Stop, the end of a game, and the skill and default options.
#include <QComboBox>
#include <QGroupBox>

#include "frame/GameWindow.h"
#include "runtime/OleDate.h"

namespace lexova {

void GameWindow::plopt_MouseDown(int Index) {
    switch (Index) {
        case PlayBar::Play:
            if (running_ == 0) {
                // An unfinished Add or Alter ends as when the focus moves away from it.
                if (players_->editmode() != RosterPanel::NoEdit) players_->Combo2_LostFocus();
                GameRecord& rec = progress_->gamerec();
                rec.clearWords();
                Frame5()->hide();
                if (config_.playFps) Kinemo1().setFps(*config_.playFps);
                progress_->getplname(players_->Combo1()->currentText());
                rec.wordoption = wordoption();
                rec.skill = skill_;
                rec.started = rt::Now();
                rec.pauses = 0;
                startgame(config_.playAgain);
                if (config_.playDealsRound) {
                    newgame();
                    startboy();
                }
                running_ = 1;
            } else if (gamestate_ == pausedCode()) {
                if (config_.pauseStopsClock) clockon_ = true;
                gamestate_ = savedstate_;
            }
            break;
        case PlayBar::Pause:
            if (running_ != 1 || gamestate_ == pausedCode()) break;
            savedstate_ = gamestate_;
            ++progress_->gamerec().pauses;
            if (config_.pauseCutsSound) dosound(QStringLiteral("silence"));
            if (config_.pauseStopsClock) clockon_ = false;
            gamestate_ = pausedCode();
            break;
        case PlayBar::Stop:
            if (running_ == 1) {
                if (config_.pauseCutsSound) dosound(QStringLiteral("silence"));
                endofgame(2);
            } else {
                playBar_->showPressed(PlayBar::Play);
            }
            break;
        default:
            break;
    }
}

void GameWindow::endofgame(short /*reas*/) {
    // The window is in its no-game state before the save: a failed save shows a message box, and
    // the stage's timer goes on while it waits; a tick meanwhile must neither move the scene nor
    // end the same game again. The record reads none of this state.
    if (running_ == 0) return;
    running_ = 0;
    gamestate_ = noGameCode();
    Kinemo1().setFps(1);
    Frame5()->show();
    playBar_->showPressed(PlayBar::Stop);
    progress_->finsave(errcount_, [this](int k) { return ticked(k); });
}

void GameWindow::opt_Click(int Index) { skill_ = static_cast<short>(Index); }

void GameWindow::setShellDefaults() {
    options_->speakopt(1)->setChecked(true);
    soundon_ = 1;
    options_->opt(0)->setChecked(true);
    skill_ = 0;
    players_->selectFirst();
    running_ = 0;
}

}  // namespace lexova
