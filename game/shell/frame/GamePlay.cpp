// Play, Pause and Stop, the end of a game, and the skill and default options.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "frame/GameWindow.h"
#include "frame/PictureButton.h"
#include "runtime/OleDate.h"

namespace lexova {

void GameWindow::plopt_MouseDown(int Index) {
    const bool trekkan = config_.kind == GameKind::Trekkan;
    switch (Index) {
        case 0:  // Play
            if (running == 0) {
                // An unfinished Add or Alter ends as when the focus moves away from it.
                if (editmode != 0) Combo2_LostFocus();
                gamerec.clearWords();
                Frame5->hide();
                if (trekkan) Kinemo1.setFps(25);
                getplname();
                gamerec.wordoption = wordoption();
                gamerec.skill = skill;
                gamerec.started = rt::Now();
                gamerec.pauses = 0;
                if (trekkan) {
                    startgame(1);
                    newgame();
                    startboy();
                } else {
                    startgame(0);
                }
                running = 1;
            } else if (gamestate == config_.pausedCode) {
                if (!trekkan) clockon = true;
                gamestate = savedstate;
            }
            break;
        case 1:  // Pause
            if (running != 1 || gamestate == config_.pausedCode) break;
            savedstate = gamestate;
            ++gamerec.pauses;
            if (!trekkan) {
                dosound(QStringLiteral("silence"));
                clockon = false;
            }
            gamestate = config_.pausedCode;
            break;
        case 2:  // Stop
            if (running == 1) {
                if (!trekkan) dosound(QStringLiteral("silence"));
                endofgame(2);
            } else {
                plopt[0]->setChecked(true);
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
    if (running == 0) return;
    running = 0;
    gamestate = config_.noGameCode;
    Kinemo1.setFps(1);
    Frame5->show();
    plopt[2]->setChecked(true);
    finsave();
}

void GameWindow::opt_Click(int Index) { skill = static_cast<short>(Index); }

void GameWindow::setShellDefaults() {
    speakopt[1]->setChecked(true);
    soundon = 1;
    opt[0]->setChecked(true);
    skill = 0;
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
    plabel->setText(Combo1->currentText());
    Combo2->hide();
    editmode = 0;
    running = 0;
}

}  // namespace lexova
