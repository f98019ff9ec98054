#include "window/Trkform.h"

#include <QGroupBox>
#include <QRadioButton>
#include <memory>

#include "game/TrekkanStates.h"
#include "runtime/ProgramDir.h"
#include "runtime/Twips.h"

namespace lexova {

Trkform::Trkform(StageSiteFactory site)
    : GameWindow(GameConfig::trekkan(), std::move(site)),
      words_(random_),
      link_(*this),
      game_(Kinemo1(), link_, words_) {
    for (int i = 0; i < static_cast<int>(config().wordOptions.size()); ++i) {
        const WordOptionControl& option = config().wordOptions[static_cast<size_t>(i)];
        auto* button = new QRadioButton(QString::fromStdString(option.caption), Frame3());
        button->setToolTip(QString::fromStdString(option.toolTip));
        placeTwips(button, option.place);
        connect(button, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on) diffopt_Click(i);
        });
        diffopt().push_back(button);
    }
}

void Trkform::Form_Load() {
    setsoundon(1);
    playtune(2);
    Frame5()->hide();
    Frame6()->hide();
    game_.loadscene((rt::ProgramDir() + QStringLiteral("/trk/pics/")).toStdString());
    sizeToStage();
    setgamestate(trekkan::code(trekkan::State::kIdle));
    setvars();
    loadlist();
    game_.startgame(0);
}

void Trkform::startgame(short again) { game_.startgame(again); }

void Trkform::newgame() { game_.newgame(); }

void Trkform::startboy() { game_.startboy(); }

void Trkform::setvars() {
    setShellDefaults();
    diffopt()[0]->setChecked(true);
    diffopt_Click(0);
}

void Trkform::diffopt_Click(int Index) { words_.diffopt_Click(static_cast<short>(Index)); }

void Trkform::Kinemo1_Timer() { game_.Kinemo1_Timer(); }

void Trkform::clickStage(QPoint stagePixel) {
    game_.clickstage(static_cast<short>(stagePixel.x()), static_cast<short>(stagePixel.y()));
}

bool Trkform::gameKey(int key) {
    // Qt's codes of letters and digits are their characters' codes.
    const short j = trekkan::TrekkanGame::blockOfKey(key);
    if (j < 0) return false;
    const trekkan::scene::Point centre = game_.blockCentre(j);
    clickStage(QPoint(centre.x, centre.y));
    return true;
}

std::string_view Trkform::wordtext() const { return words_.wordtext; }

short Trkform::wordcount() const { return words_.wordcount; }

short Trkform::wordoption() const { return words_.endinglevel; }

short Trkform::pausedCode() const { return trekkan::code(trekkan::State::kPaused); }

short Trkform::noGameCode() const { return trekkan::code(trekkan::State::kIdle); }

void Trkform::FrameLink::noise(const std::string& n) { w_.noise(QString::fromStdString(n)); }

void Trkform::FrameLink::showpanels() {
    w_.Frame5()->show();
    w_.Frame6()->show();
}

void Trkform::FrameLink::storeword(short slot, const std::string& word) {
    w_.gamerec().setWord(slot, word);
}

std::unique_ptr<GameWindow> makeTrkform() { return std::make_unique<Trkform>(); }

}  // namespace lexova
