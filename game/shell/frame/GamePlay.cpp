// Play, Pause and Stop, the end of a game, and the skill and default options: the steps are
// PlayControl's (play/PlayControl.h); the window answers its questions with its controls.
#include <QComboBox>
#include <QGroupBox>

#include "frame/GameWindow.h"
#include "runtime/OleDate.h"

namespace lexova {

void GameWindow::plopt_MouseDown(int Index) {
    if (Index >= PlayBar::Play && Index <= PlayBar::Stop)
        play_->press(static_cast<PlayControl::Button>(Index));
}

void GameWindow::endofgame(short reas) { play_->endofgame(reas); }

void GameWindow::takePlayer() {
    // An unfinished Add or Alter ends as when the focus moves away from it.
    if (players_->editmode() != RosterPanel::NoEdit) players_->Combo2_LostFocus();
    progress_->getplname(players_->Combo1()->currentText());
}

void GameWindow::showOptions(bool shown) { Frame5()->setVisible(shown); }

void GameWindow::showPanels(bool shown) {
    Frame5()->setVisible(shown);
    Frame6()->setVisible(shown);
}

void GameWindow::showPressed(PlayControl::Button button) {
    playBar_->showPressed(static_cast<PlayBar::Button>(button));
}

void GameWindow::setFps(short fps) { Kinemo1().setFps(fps); }

void GameWindow::playSilence() { dosound(QStringLiteral("silence")); }

double GameWindow::now() const { return rt::Now(); }

void GameWindow::finishGame() { progress_->finsave(play_->gamedetail()); }

void GameWindow::opt_Click(int Index) { play_->skill = static_cast<short>(Index); }

void GameWindow::setShellDefaults() {
    options_->speakopt(1)->setChecked(true);
    options_->opt(0)->setChecked(true);
    players_->selectFirst();
    play_->setDefaults();
}

}  // namespace lexova
